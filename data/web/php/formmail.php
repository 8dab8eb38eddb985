<?php
// Kugelwerk BL: das gemeinsame Formular-Skript hinter tippscript.php und anmeldescript.php.
//
// Es verschickt die Felder eines abgeschickten Formulars als einfache Textmail an den
// Tipprundenverwalter, so wie Kugelwerk BL sie beim Postfach- oder Zwischenablage-Import
// liest: Tippformulare Feld für Feld als "Name=Wert", Anmeldungen als Anmeldeblock.
//
// Sicherheit: Empfänger ist nur eine in konfiguration.php eingetragene Adresse; jede
// Angabe eines Formulars wird auf eine Zeile beschränkt und kann keine Kopfzeilen der
// Mail einschleusen. Läuft mit PHP 7.0 oder neuer, ohne Erweiterungen.
//
// Die Homepage von Kugelwerk BL bringt eine konfiguration.php mit, die außerdem die Tipper
// (mit einer Prüfzeichenkette ihres Kennworts, nie dem Kennwort selbst) und die Anpfiffzeiten
// nennt: Dann prüft das Skript das Kennwort, lässt einen Tipper ohne Kennwort ohne senden und
// nimmt keinen Tipp für ein Spiel an, das schon angepfiffen ist (deutsche Zeit).

// Diese Felder steuern das Skript und kommen nicht in die Mail.
const KUGELWERK_STEUERFELDER = array('recipient', 'subject', 'redirect', 'required');
// Ein Formular ist wenige Kilobyte groß (auch der Tabellentipp einer großen Liga).
const KUGELWERK_MAX_BYTES = 65536;
const KUGELWERK_MAX_FELDER = 1000;

function kugelwerk_html($text)
{
    return htmlspecialchars($text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
}

// Antwortet mit einer kleinen Seite und beendet das Skript.
function kugelwerk_seite($status, $titel, $absaetze, $zurueck = false)
{
    http_response_code($status);
    header('Content-Type: text/html; charset=UTF-8');
    header('X-Content-Type-Options: nosniff');
    header('Cache-Control: no-store');
    echo "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
    echo '<title>' . kugelwerk_html($titel) . "</title>\n";
    echo "<style>body { font-family: Verdana, Arial, sans-serif; text-align: center; margin: 3em; }</style>\n";
    echo "</head>\n<body>\n<h1>" . kugelwerk_html($titel) . "</h1>\n";
    foreach ($absaetze as $absatz) {
        echo '<p>' . kugelwerk_html($absatz) . "</p>\n";
    }
    if ($zurueck) {
        echo "<p><a href=\"javascript:history.back()\">Zurück zum Formular</a></p>\n";
    }
    echo "</body>\n</html>\n";
    exit;
}

// Die Felder in der Reihenfolge, in der der Browser sie geschickt hat. Die Namen werden
// selbst aus dem Rohtext gelesen, weil PHP in $_POST Punkte und Leerzeichen in Namen
// ersetzt ("Tabpos.1;" würde "Tabpos_1;").
function kugelwerk_felder()
{
    $art = isset($_SERVER['CONTENT_TYPE']) ? strtolower($_SERVER['CONTENT_TYPE']) : '';
    $roh = file_get_contents('php://input', false, null, 0, KUGELWERK_MAX_BYTES + 1);
    if ($roh === false) {
        $roh = '';
    }
    if (strlen($roh) > KUGELWERK_MAX_BYTES) {
        kugelwerk_seite(413, 'Formular zu groß', array('Das Formular enthält zu viele Daten.'));
    }
    $felder = array();
    if ($roh === '') {
        // Nur mehrteilig geschickte Formulare kommen hier an; ihre Namen hat PHP schon gelesen.
        foreach ($_POST as $name => $wert) {
            if (is_string($wert)) {
                $felder[] = array((string)$name, $wert);
            }
        }
    } elseif (strpos($art, 'text/plain') === 0) {
        foreach (preg_split('/\r\n|\r|\n/', $roh) as $zeile) {
            if ($zeile === '') {
                continue;
            }
            $p = strpos($zeile, '=');
            $felder[] = $p === false ? array($zeile, '') : array(substr($zeile, 0, $p), substr($zeile, $p + 1));
        }
    } else {
        foreach (explode('&', $roh) as $paar) {
            if ($paar === '') {
                continue;
            }
            $p = strpos($paar, '=');
            $felder[] = $p === false
                ? array(urldecode($paar), '')
                : array(urldecode(substr($paar, 0, $p)), urldecode(substr($paar, $p + 1)));
        }
    }
    if (count($felder) > KUGELWERK_MAX_FELDER) {
        kugelwerk_seite(413, 'Formular zu groß', array('Das Formular enthält zu viele Felder.'));
    }
    return $felder;
}

// Namen von Pflichtfeldern werden ohne Groß-/Kleinschreibung, Bindestriche, Unterstriche
// und Leerzeichen verglichen: "E-Mail" findet das Feld "EMail".
function kugelwerk_namensschluessel($name)
{
    return strtolower(str_replace(array('-', '_', ' '), '', $name));
}

// Der Wert des ersten Felds dieses Namens (genau, sonst über den Namensschlüssel), oder null.
function kugelwerk_wert($felder, $name)
{
    foreach ($felder as $feld) {
        if ($feld[0] === $name) {
            return $feld[1];
        }
    }
    $schluessel = kugelwerk_namensschluessel($name);
    foreach ($felder as $feld) {
        if (kugelwerk_namensschluessel($feld[0]) === $schluessel) {
            return $feld[1];
        }
    }
    return null;
}

// Eine Angabe als eine Zeile: Zeilenumbrüche und andere Steuerzeichen werden zu Leerzeichen.
// Bytes ab 0x80 bleiben, sie sind Buchstaben (Windows-1252 oder UTF-8).
function kugelwerk_zeile($text)
{
    return preg_replace('/[\x00-\x08\x0A-\x1F\x7F]/', ' ', $text);
}

// Text aus einem Formular in UTF-8: Seiten in iso-8859-1 schicken Windows-1252.
function kugelwerk_utf8($text)
{
    if (preg_match('//u', $text)) {
        return $text;
    }
    static $hoch = array(0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030,
        0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178);
    $aus = '';
    $n = strlen($text);
    for ($i = 0; $i < $n; $i++) {
        $b = ord($text[$i]);
        $c = $b >= 0x80 && $b < 0xA0 ? $hoch[$b - 0x80] : $b;
        if ($c < 0x80) {
            $aus .= chr($c);
        } elseif ($c < 0x800) {
            $aus .= chr(0xC0 | ($c >> 6)) . chr(0x80 | ($c & 0x3F));
        } else {
            $aus .= chr(0xE0 | ($c >> 12)) . chr(0x80 | (($c >> 6) & 0x3F)) . chr(0x80 | ($c & 0x3F));
        }
    }
    return $aus;
}

function kugelwerk_adresse_gueltig($adresse)
{
    return is_string($adresse) && $adresse !== ''
        && filter_var($adresse, FILTER_VALIDATE_EMAIL) !== false;
}

// Kopfzeilentext mit Zeichen außerhalb von ASCII nach RFC 2047.
function kugelwerk_kopftext($text, $zeichensatz)
{
    if (!preg_match('/[\x80-\xFF]/', $text)) {
        return $text;
    }
    return '=?' . $zeichensatz . '?B?' . base64_encode($text) . '?=';
}

// Die Adresse des Formulars, wenn sie eine der eingetragenen ist (so wie dort geschrieben).
function kugelwerk_empfaenger($felder, $erlaubt)
{
    $gewuenscht = strtolower(trim((string)kugelwerk_wert($felder, 'recipient')));
    foreach ($erlaubt as $adresse) {
        $adresse = trim((string)$adresse);
        if (kugelwerk_adresse_gueltig($adresse) && strtolower($adresse) === $gewuenscht) {
            return $adresse;
        }
    }
    return null;
}

// Tippformular: jedes Feld als "Name=Wert", in der Reihenfolge des Formulars.
function kugelwerk_tipptext($felder)
{
    $zeilen = array();
    foreach ($felder as $feld) {
        if (in_array($feld[0], KUGELWERK_STEUERFELDER, true)) {
            continue;
        }
        $zeilen[] = kugelwerk_zeile($feld[0]) . '=' . kugelwerk_zeile($feld[1]);
    }
    return $zeilen;
}

// Der Name des gewählten Tippers (UTF-8), oder null.
function kugelwerk_tippername($felder)
{
    $tipper = kugelwerk_wert($felder, 'Tipper');
    if ($tipper === null) {
        return null;
    }
    $teile = explode(';', $tipper);
    return trim(kugelwerk_utf8($teile[0]));
}

// Die Prüfzeichenkette des Tippers aus konfiguration.php ('' ohne Kennwort), oder null, wenn
// die Konfiguration ihn nicht nennt.
function kugelwerk_pruefwert($tipper_liste, $name)
{
    if ($name === null || !is_array($tipper_liste) || !array_key_exists($name, $tipper_liste)) {
        return null;
    }
    return strtolower(trim((string)$tipper_liste[$name]));
}

// Prüft beim Tippformular den Tipper und, wenn das Formular oder die Konfiguration eine
// Prüfzeichenkette des Kennworts trägt, das Kennwort. Gibt die Adresse des Tippers zurück
// (für "Antwort an").
function kugelwerk_pruefe_tipper($felder, $tipper_liste)
{
    $tipper = kugelwerk_wert($felder, 'Tipper');
    if ($tipper === null) {
        return '';
    }
    $teile = explode(';', $tipper);
    if (trim($teile[0]) === '' || strpos(trim($teile[0]), '---') === 0) {
        kugelwerk_seite(400, 'Kein Tipper gewählt',
            array('Bitte wählen Sie im Formular Ihren Namen als Tipper aus.'), true);
    }
    if (is_array($tipper_liste) && count($tipper_liste) > 0) {
        $name = kugelwerk_tippername($felder);
        $soll = kugelwerk_pruefwert($tipper_liste, $name);
        if ($soll === null) {
            kugelwerk_seite(400, 'Unbekannter Tipper',
                array('Der gewählte Tipper gehört nicht zu dieser Tipprunde.'), true);
        }
        $kennwort = trim(kugelwerk_utf8((string)kugelwerk_wert($felder, 'Code')));
        $richtig = $soll === '' ? $kennwort === '' : md5('Qz' . $kennwort . '])') === $soll;
        if (!$richtig) {
            kugelwerk_seite(403, 'Falsches Kennwort',
                array($soll === ''
                    ? 'Für Sie ist kein Kugelwerk-Kennwort vergeben: Bitte lassen Sie das Feld leer.'
                    : 'Das Kugelwerk-Kennwort passt nicht zum gewählten Tipper.',
                      'Ihre Tipps wurden nicht verschickt.'), true);
        }
    }
    if (count($teile) >= 3 && preg_match('/^[0-9a-f]{32}$/i', trim($teile[2]))) {
        $kennwort = (string)kugelwerk_wert($felder, 'Code');
        $soll = strtolower(trim($teile[2]));
        if (md5('Qz' . $kennwort . '])') !== $soll && md5('Qz' . trim($kennwort) . '])') !== $soll) {
            kugelwerk_seite(403, 'Falsches Kennwort',
                array('Das Kugelwerk-Kennwort passt nicht zum gewählten Tipper.',
                      'Ihre Tipps wurden nicht verschickt.'), true);
        }
    }
    $adresse = isset($teile[1]) ? trim($teile[1]) : '';
    return kugelwerk_adresse_gueltig($adresse) ? $adresse : '';
}

// Tipps nach Anpfiff: leert in einem Spieltagsformular die Tipps der Spiele, deren Anpfiff
// (deutsche Zeit, wie in konfiguration.php) vorbei ist, und gibt deren Nummern zurück.
// Ein Formular, dessen Spiele alle schon laufen, wird abgelehnt.
function kugelwerk_nach_anpfiff(&$felder, $anpfiff)
{
    $spieltag = (int)trim((string)kugelwerk_wert($felder, 'Spieltag'));
    if (!is_array($anpfiff) || !isset($anpfiff[$spieltag]) || !is_array($anpfiff[$spieltag])) {
        return array();
    }
    $berlin = new DateTimeZone('Europe/Berlin');
    $jetzt = time();
    $zu = array();
    foreach ($anpfiff[$spieltag] as $spiel => $zeit) {
        $t = DateTime::createFromFormat('!Y-m-d H:i', (string)$zeit, $berlin);
        if ($t !== false && $t->getTimestamp() <= $jetzt) {
            $zu[(int)$spiel] = true;
        }
    }
    $spiele = array();
    $geschlossen = array();
    foreach ($felder as $i => $feld) {
        if (!preg_match('/^Tipp[_ ]([0-9]+);/', $feld[0], $m)) {
            continue;
        }
        $spiel = intdiv((int)$m[1] + 1, 2);
        $spiele[$spiel] = true;
        if (isset($zu[$spiel])) {
            if (trim($feld[1]) !== '') {
                $geschlossen[$spiel] = true;
            }
            $felder[$i][1] = '';
        }
    }
    if (count($spiele) > 0 && count(array_diff_key($spiele, $zu)) === 0) {
        kugelwerk_seite(403, 'Spieltag schon angepfiffen',
            array('Alle Spiele dieses Spieltags haben schon begonnen: Ihre Tipps wurden nicht '
                . 'verschickt.'), true);
    }
    $nummern = array_keys($geschlossen);
    sort($nummern);
    return $nummern;
}

// Anmeldeformular: der Anmeldeblock, den Kugelwerk BL als Anmeldung erkennt. Auf die
// Zeile "Tipper:" müssen E-Mail-Adresse und Kennwort folgen.
function kugelwerk_anmeldetext($felder)
{
    $zeilen = array('------ Anmeldung von hier ab ------');
    $angaben = array('Vorname' => 'Vorname', 'Name' => 'Name', 'Tipper' => 'Tipper',
                     'E-Mail' => 'EMail', 'Kennwort' => 'Kennwort');
    foreach ($angaben as $beschriftung => $feldname) {
        $zeilen[] = $beschriftung . ': ' . trim(kugelwerk_zeile((string)kugelwerk_wert($felder, $feldname)));
    }
    $zeilen[] = '------ Anmeldung bis hier ------';
    return $zeilen;
}

function kugelwerk_formular_verschicken($art)
{
    $kugelwerk_empfaenger = array();
    $kugelwerk_absender = '';
    $kugelwerk_tipper = array();
    $kugelwerk_anpfiff = array();
    require __DIR__ . '/konfiguration.php';

    if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
        header('Allow: POST');
        kugelwerk_seite(405, 'Kugelwerk BL Formular-Skript',
            array('Dieses Skript nimmt nur abgeschickte Kugelwerk-BL-Formulare entgegen.'));
    }
    $erlaubt = is_array($kugelwerk_empfaenger) ? $kugelwerk_empfaenger : array($kugelwerk_empfaenger);
    $erlaubt = array_filter($erlaubt, 'kugelwerk_adresse_gueltig');
    if (count($erlaubt) === 0) {
        kugelwerk_seite(500, 'Skript nicht eingerichtet',
            array('Das Formular-Skript ist noch nicht eingerichtet: In konfiguration.php fehlt die '
                . 'E-Mail-Adresse des Tipprundenverwalters.'));
    }

    $felder = kugelwerk_felder();
    $empfaenger = kugelwerk_empfaenger($felder, $erlaubt);
    if ($empfaenger === null) {
        kugelwerk_seite(403, 'Empfänger nicht erlaubt',
            array('Dieses Formular-Skript verschickt nur an die Adresse des Tipprundenverwalters, '
                . 'die auf dem Server eingetragen ist.',
                  'Bitte prüfen Sie die E-Mail-Adresse in den HTML-Formulareinstellungen.'));
    }

    // Wer ohne Kennwort tippt, lässt das Kennwortfeld leer.
    $ohne_kennwort = $art !== 'anmeldung'
        && kugelwerk_pruefwert($kugelwerk_tipper, kugelwerk_tippername($felder)) === '';
    $fehlt = array();
    foreach (explode(',', (string)kugelwerk_wert($felder, 'required')) as $name) {
        $name = trim($name);
        if ($name === '' || ($ohne_kennwort && $name === 'Code')) {
            continue;
        }
        $wert = kugelwerk_wert($felder, $name);
        if ($wert === null || trim($wert) === '') {
            $fehlt[] = $name;
        }
    }
    if (count($fehlt) > 0) {
        kugelwerk_seite(400, 'Angaben fehlen',
            array('Bitte füllen Sie noch folgende Felder aus: ' . implode(', ', $fehlt) . '.'), true);
    }

    if ($art === 'anmeldung') {
        $antwort = trim((string)kugelwerk_wert($felder, 'EMail'));
        if (!kugelwerk_adresse_gueltig($antwort)) {
            kugelwerk_seite(400, 'E-Mail-Adresse ungültig',
                array('Bitte geben Sie eine gültige E-Mail-Adresse an.'), true);
        }
        $zeilen = kugelwerk_anmeldetext($felder);
        $standardbetreff = 'Kugelwerk BL Anmeldung';
    } else {
        $antwort = kugelwerk_pruefe_tipper($felder, $kugelwerk_tipper);
        $angepfiffen = kugelwerk_nach_anpfiff($felder, $kugelwerk_anpfiff);
        $zeilen = kugelwerk_tipptext($felder);
        $standardbetreff = 'Kugelwerk BL Tipps';
    }

    $text = implode("\r\n", $zeilen) . "\r\n";
    $betreff = trim(kugelwerk_zeile((string)kugelwerk_wert($felder, 'subject')));
    if ($betreff === '') {
        $betreff = $standardbetreff;
    }
    $betreff = substr($betreff, 0, 200);
    // Seiten in iso-8859-1 schicken Windows-1252; ein Server, der die Seite als UTF-8
    // ausliefert, bekommt UTF-8 zurück. Die Mail sagt, was sie enthält.
    $zeichensatz = preg_match('/[\x80-\xFF]/', $text . $betreff) && preg_match('//u', $text . $betreff)
        ? 'UTF-8' : 'windows-1252';

    $kopf = array('MIME-Version: 1.0',
                  'Content-Type: text/plain; charset=' . $zeichensatz,
                  'Content-Transfer-Encoding: quoted-printable',
                  'X-Mailer: Kugelwerk BL Formular-Skript');
    $absender = trim((string)$kugelwerk_absender);
    if (kugelwerk_adresse_gueltig($absender)) {
        $kopf[] = 'From: ' . $absender;
    }
    if ($antwort !== '') {
        $kopf[] = 'Reply-To: ' . $antwort;
    }
    $inhalt = quoted_printable_encode($text);
    $kodiert = kugelwerk_kopftext($betreff, $zeichensatz);
    $verschickt = kugelwerk_adresse_gueltig($absender)
        ? mail($empfaenger, $kodiert, $inhalt, implode("\r\n", $kopf), '-f' . $absender)
        : mail($empfaenger, $kodiert, $inhalt, implode("\r\n", $kopf));
    if (!$verschickt) {
        kugelwerk_seite(500, 'Nicht verschickt',
            array('Die E-Mail konnte nicht verschickt werden. Bitte versuchen Sie es später noch '
                . 'einmal oder schicken Sie Ihre Angaben per E-Mail an den Tipprundenverwalter.'), true);
    }

    $weiter = trim((string)kugelwerk_wert($felder, 'redirect'));
    // Eine Adresse im Netz, oder ein Weg auf demselben Server (die Bestätigungsseite der
    // Homepage, "../okay.html"), aber keiner, der zu einem anderen Server führt.
    $weiter_ok = preg_match('~^https?://[^\s\x00-\x1F\x7F]+$~i', $weiter)
        || preg_match('#^(?![/\\\\])[A-Za-z0-9._~/-]+$#', $weiter);
    if (isset($angepfiffen) && count($angepfiffen) > 0) {
        $nummern = implode(', ', $angepfiffen);
        kugelwerk_seite(200, 'Ihre Daten wurden übermittelt',
            array('Nicht angenommen, weil schon angepfiffen: Spiel ' . $nummern . '.',
                  'Ihre übrigen Tipps sind unterwegs. Viel Erfolg beim Tippen!'));
    }
    if ($weiter_ok) {
        header('Location: ' . $weiter, true, 303);
        exit;
    }
    if ($art === 'anmeldung') {
        kugelwerk_seite(200, 'Ihre Anmeldung wurde übermittelt',
            array('Der Tipprundenverwalter meldet sich bei Ihnen.'));
    }
    kugelwerk_seite(200, 'Ihre Daten wurden übermittelt', array('Viel Erfolg beim Tippen!'));
}
