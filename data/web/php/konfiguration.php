<?php
// Einstellungen des Kugelwerk-BL-Formular-Skripts. Bitte vor dem Hochladen anpassen.

// Die E-Mail-Adresse des Tipprundenverwalters: dieselbe, die in Kugelwerk BL unter
// "Internet > HTML-Formulareinstellungen" als "E-Mailadresse des Tipprundenverwalters"
// eingetragen ist. Das Skript verschickt nur an die hier genannten Adressen; ein Formular,
// das eine andere Adresse als Empfänger nennt, wird abgelehnt. So kann niemand das Skript
// benutzen, um Mails an fremde Adressen zu verschicken.
$kugelwerk_empfaenger = array(
    // 'tippverwalter@example.org',
);

// Absenderadresse der Mails: am besten eine Adresse Ihrer eigenen Domain bzw. Ihres
// Webhosters. Leer lassen, wenn der Webhoster den Absender selbst einsetzt.
$kugelwerk_absender = '';
