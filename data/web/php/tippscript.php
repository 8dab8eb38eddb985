<?php
// Kugelwerk BL: nimmt abgeschickte Tippformulare (Spieltag und Tabellentipp) entgegen und
// verschickt ihre Felder als Text an den Tipprundenverwalter. Einstellungen: konfiguration.php
require __DIR__ . '/formmail.php';
kugelwerk_formular_verschicken('tipp');
