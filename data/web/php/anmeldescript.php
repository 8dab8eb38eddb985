<?php
// Kugelwerk BL: nimmt das abgeschickte Anmeldeformular entgegen und verschickt die Anmeldung
// als Text an den Tipprundenverwalter. Einstellungen: konfiguration.php
require __DIR__ . '/formmail.php';
kugelwerk_formular_verschicken('anmeldung');
