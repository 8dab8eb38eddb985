#!/usr/bin/env python3
"""Writes the hostile game and exchange files of this folder.

    python3 tests/files/hostile/make_hostile.py build/src/kugelwerkbl-cli

A small, well-formed round (four teams, two matchdays, two tippers) is written
as plain text here, independently of the program's own writer; every hostile
file is that text cut short, bent or replaced by garbage, and then enciphered
with the program's container through `kugelwerkbl-cli verschluesseln` (the
container salts every file, so a new run changes every byte of them).

  spiel-basis.txt, austausch-*-basis.txt   the plain texts the others derive from
  spiel-gekuerzt-NNN.bltip                 the game text's first NNN lines
  austausch-ergebnisse-gekuerzt-NNN.blexd  the same for the exchange texts
  austausch-tipper-gekuerzt-NNN.blexd
  everything else                          one hostile case each, see FAELLE

tests/files/hostile_files_test.cpp says what opening each must do.
"""

import os
import random
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
TAGE = 201
CRLF = "\r\n"


def liste(werte, n, vorgabe=0):
    """A list line's value: n entries, each followed by ";"."""
    werte = list(werte) + [vorgabe] * (n - len(werte))
    return "".join(f"{w};" for w in werte)


def tageliste(werte, vorgabe=0):
    """A per-matchday list: werte maps matchday -> value."""
    return liste([werte.get(d, vorgabe) for d in range(TAGE)], TAGE)


TEAMS = [
    # name, short name, {matchday: pairing byte}, {matchday: (goals, conceded)}
    ("Fortuna Süd", "FOS", {1: 1, 2: 1}, {1: (2, 1)}),
    ("Union Nord", "UNI", {1: 2, 2: 3}, {1: (1, 2)}),
    ("SC Mühlbach", "SCM", {1: 3, 2: 2}, {1: (0, 0)}),
    ("Alemannia West", "ALW", {1: 4, 2: 4}, {1: (0, 0)}),
]

TIPPER = [
    # name, {matchday: [(match, home, away, matchday goals, joker, evaluation)]}, e-mail
    ("Hans", {1: [(1, 2, 1, 4, 1, 0), (2, 0, 0, 0, 0, 0)], 2: [(1, 1, 1, 3, 0, 0)]},
     "hans@example.org"),
    ("Jürgen", {1: [(1, 0, 2, 2, 0, 0), (2, 1, 1, 0, 2, 0)]}, "juergen@example.org"),
]


def teamblock(i, team, termine=True):
    name, kurz, paarung, ergebnisse = team
    zeilen = [f"TeamNummer={i}", f"Name={name}", f"KurzName={kurz}",
              "Spielpaarung=" + tageliste(paarung)]
    if termine:
        heim = {d: "02.08.25" for d, b in paarung.items() if b % 2 == 1}
        zeit = {d: "15:30" for d, b in paarung.items() if b % 2 == 1}
        zeilen += ["SpielDatum=" + tageliste(heim, ""), "SpielUhrzeit=" + tageliste(zeit, "")]
    zeilen += ["Gueltig=" + tageliste({}),
               "Tore=" + tageliste({d: e[0] for d, e in ergebnisse.items()}, -1),
               "GegenTore=" + tageliste({d: e[1] for d, e in ergebnisse.items()}, -1),
               "MPunkte=" + tageliste({}), "MGegenPunkte=" + tageliste({}),
               "MTore=" + tageliste({}), "MGegenTore=" + tageliste({})]
    return zeilen


def tipplinien(tipps):
    return [f"Tipps [{d}]=" + "".join("".join(f"{v};" for v in t) + "#" for t in tipps[d])
            for d in sorted(tipps)]


def spieltext(kopf="[Kugelwerk-BL]", termine=True, meistertipps=True):
    z = [kopf, "Version=4.5.10", "", "Rundenname=Stammtisch Süd", "[Teams]",
         f"Anzahl={len(TEAMS)}"]
    for i, t in enumerate(TEAMS):
        z += teamblock(i, t, termine)
    z += ["", "[Tipper]", f"Anzahl={len(TIPPER)}"]
    for j, (name, tipps, _) in enumerate(TIPPER):
        z += [f"TipperNummer={j}", f"Name={name}",
              f"Tipps={len(tipps)};" + tageliste({1: 1})]
        z += tipplinien(tipps)
        z += ["ManipulationPunkte=" + tageliste({}), "ManipulationKonto=" + tageliste({})]
        if meistertipps:
            z += ["MeisterTipp[0]=" + liste([1, 2, 3, 4], 151),
                  "MeisterTipp[1]=" + liste([], 151)]
    z += ["", "[Regeln]", "SiegPunkte=3", "UnentschiedenPunkte=1", "NiederlagePunkte=0",
          "BeiGleichheit=0", "Joker=1", "Gueltigkeit=0", "Toto=0",
          "TippExaktPunkte=" + liste([3, 3, 3], 3), "TippDifferenzPunkte=" + liste([2, 2, 2], 3),
          "TippTendenzPunkte=" + liste([1, 1, 1], 3), "TippJokerPunkte=" + liste([2, 2, 2], 3)]
    if meistertipps:
        z += ["TippMeisterPunkte[0]=" + liste([], 151), "TippMeisterKlasse[0]=" + liste([], 151),
              "TippMeisterPunkte[1]=" + liste([], 151), "TippMeisterKlasse[1]=" + liste([], 151)]
    z += ["Waehrung=Euro", "GebuehrProSaison=0", "GebuehrProSpieltag=100", "AusKasse=0",
          "ProDifferenzPunkt=0", "BonusJedenSpieltag=" + liste([], 251),
          "BonusBesondererSpieltag=" + liste([], 251), "BesondererSpieltag=0",
          "", "[Einstellungen]", "AktuellerSpieltag=2", "Dual=0", "SpaceInt=0", "SpaceString=",
          "SpaceFloat=0", "SpaceArray=" + liste([], 101), "", "", "[Zusatzinfos]"]
    for j, (_, _, mail) in enumerate(TIPPER):
        z += [f"TipperNummer={j}", f"Email={mail}", "Passwort=geheim", ""]
    return z


def austausch_kopf(kopf="[Kugelwerk-BL]"):
    return [kopf, "Version=4.5.10", "", "", "[ETP]"]


def austausch_ergebnisse(kopf="[Kugelwerk-BL]", termine=True):
    # The results of matchday 2, as a colleague's round has them.
    z = austausch_kopf(kopf) + ["ID=-1", f"Anzahl={len(TEAMS)}"]
    tore = [(3, 0), (1, 1), (0, 3), (1, 1)]
    for i, (name, kurz, paarung, ergebnisse) in enumerate(TEAMS):
        e = dict(ergebnisse)
        e[2] = tore[i]
        z += teamblock(i, (name, kurz, paarung, e), termine)
    return z + ["Dual=0", "SpaceInt=0", "SpaceString=", "SpaceFloat=0"]


def austausch_tipper(kopf="[Kugelwerk-BL]"):
    # A tipper the round does not have yet: merged without a question.
    tipps = {1: [(1, 1, 0, 1, 0, 0), (2, 2, 2, 0, 0, 0)], 2: [(1, 0, 1, 1, 1, 0)]}
    z = austausch_kopf(kopf) + ["ID=0", "[Tipper]", "Anzahl=1", "TipperNummer=0", "Name=Gast",
                                f"Tipps={len(tipps)}"]
    z += tipplinien(tipps)
    z += ["ManipulationPunkte=" + tageliste({}), "ManipulationKonto=" + tageliste({}),
          "MeisterTipp[0]=" + liste([4, 3, 2, 1], 151), "MeisterTipp[1]=" + liste([], 151), ""]
    return z + ["SpaceInt=0", "SpaceString=", "SpaceFloat=0"]


def text(zeilen):
    return "".join(z + CRLF for z in zeilen).encode("cp1252")


def ersetze(zeilen, anfang, neu, nummer=1):
    """The lines with the `nummer`-th line starting with `anfang` replaced by `neu`."""
    z = list(zeilen)
    treffer = [i for i, x in enumerate(z) if x.startswith(anfang)]
    z[treffer[nummer - 1]] = neu
    return z


class Werkstatt:
    def __init__(self, cli):
        self.cli = cli
        self.tmp = tempfile.mkdtemp(prefix="hostile")

    def verschluessele(self, klar, ziel, mal=1):
        ein = os.path.join(self.tmp, "klar")
        with open(ein, "wb") as f:
            f.write(klar)
        for _ in range(mal):
            subprocess.run([self.cli, "verschluesseln", ein, ein], check=True,
                           stdout=subprocess.DEVNULL)
        os.replace(ein, os.path.join(HIER, ziel))

    def roh(self, bytes_, ziel):
        with open(os.path.join(HIER, ziel), "wb") as f:
            f.write(bytes_)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    w = Werkstatt(os.path.abspath(sys.argv[1]))
    for name in os.listdir(HIER):
        if name.endswith((".bltip", ".kgwk", ".blexd", ".kexd", ".txt")):
            os.remove(os.path.join(HIER, name))
    zufall = random.Random(4711)

    spiel = spieltext()
    ergebnisse = austausch_ergebnisse()
    tipper = austausch_tipper()
    for name, zeilen in [("spiel-basis.txt", spiel), ("austausch-ergebnisse-basis.txt", ergebnisse),
                         ("austausch-tipper-basis.txt", tipper)]:
        w.roh(text(zeilen), name)
    for n in range(len(spiel)):
        w.verschluessele(text(spiel[:n]), f"spiel-gekuerzt-{n:03d}.bltip")
    for n in range(len(ergebnisse)):
        w.verschluessele(text(ergebnisse[:n]), f"austausch-ergebnisse-gekuerzt-{n:03d}.blexd")
    for n in range(len(tipper)):
        w.verschluessele(text(tipper[:n]), f"austausch-tipper-gekuerzt-{n:03d}.blexd")

    zu_viele_tipps = "Tipps [1]=" + "1;1;1;0;0;0;#" * 400
    faelle = {
        # game files
        "spiel-basis.bltip": text(spiel),
        "spiel-alt-basis.kgwk": text(spieltext("[Kugelwerk]", termine=False, meistertipps=False)),
        "spiel-teams-riesig.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=2147483647")),
        "spiel-teams-ueberlauf.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=99999999999999999999")),
        "spiel-teams-negativ.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=-4")),
        "spiel-teams-mehr-als-da.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=5")),
        "spiel-tipper-riesig.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=1000000", 2)),
        "spiel-tipper-negativ.bltip": text(ersetze(spiel, "Anzahl=", "Anzahl=-1", 2)),
        "spiel-tippzeilen-riesig.bltip": text(ersetze(spiel, "Tipps=", "Tipps=2000000000;")),
        "spiel-tippzeilen-negativ.bltip": text(ersetze(spiel, "Tipps=", "Tipps=-2;")),
        "spiel-spieltag-9999.bltip": text(ersetze(spiel, "Tipps [2]=", "Tipps [9999]=1;1;1;0;0;0;#")),
        "spiel-spieltag-negativ.bltip": text(ersetze(spiel, "Tipps [2]=", "Tipps [-1]=1;1;1;0;0;0;#")),
        "spiel-zu-viele-tipps.bltip": text(ersetze(spiel, "Tipps [1]=", zu_viele_tipps)),
        "spiel-joker-300.bltip": text(ersetze(spiel, "Tipps [2]=", "Tipps [2]=1;1;1;0;300;0;#")),
        "spiel-paarung-300.bltip": text(ersetze(spiel, "Spielpaarung=", "Spielpaarung=300;")),
        "spiel-dual-9999.bltip": text(ersetze(spiel, "Dual=", "Dual=9999")),
        "spiel-aktueller-spieltag-9999.bltip": text(ersetze(spiel, "AktuellerSpieltag=",
                                                            "AktuellerSpieltag=9999")),
        "spiel-zahl-kaputt.bltip": text(ersetze(spiel, "SiegPunkte=", "SiegPunkte=drei")),
        "spiel-gleitzahl-kaputt.bltip": text(ersetze(spiel, "SpaceFloat=", "SpaceFloat=1e999")),
        "spiel-version-riesig.bltip": text(ersetze(spiel, "Version=",
                                                   "Version=2147483647.2147483647.2147483647")),
        "spiel-name-ueberlang.bltip": text(ersetze(spiel, "Name=", "Name=" + "Ä" * 200000)),
        "spiel-liste-ueberlang.bltip": text(ersetze(spiel, "Tore=", "Tore=" + "7;" * 100000)),
        "spiel-eine-zeile.bltip": b"A" * 400000,
        "spiel-binaer-zeile.bltip": text(spiel).replace(
            b"[Regeln]", bytes(zufall.randrange(256) for _ in range(300))),
        "spiel-nullbytes.bltip": b"\0" * 5000,
        "spiel-kopf-alt.bltip": text(spieltext("[Kugelwerk]")),
        "spiel-nach-dem-ende.bltip": text(spiel + ["Nachtrag=1"]),
        "spiel-rauschen-verschluesselt.bltip": bytes(zufall.randrange(256) for _ in range(4096)),
        "austausch-ergebnisse-basis.blexd": text(ergebnisse),
        "austausch-tipper-basis.blexd": text(tipper),
        "austausch-alt-ergebnisse.kexd": text(austausch_ergebnisse("[Kugelwerk]", termine=False)),
        "austausch-teams-riesig.blexd": text(ersetze(ergebnisse, "Anzahl=", "Anzahl=2147483647")),
        "austausch-teams-negativ.blexd": text(ersetze(ergebnisse, "Anzahl=", "Anzahl=-2")),
        "austausch-tippzeilen-riesig.blexd": text(ersetze(tipper, "Tipps=", "Tipps=99999")),
        "austausch-spieltag-9999.blexd": text(ersetze(tipper, "Tipps [2]=",
                                                      "Tipps [9999]=1;0;1;0;0;0;#")),
        "austausch-tipper-ohne-namen.blexd": text(ersetze(tipper, "Name=", "Name=")),
        "austausch-version-riesig.blexd": text(ersetze(tipper, "Version=",
                                                       "Version=2147483647.0.0")),
        "austausch-kopf-spiel.blexd": text(spiel),
        "austausch-rauschen-verschluesselt.blexd": bytes(zufall.randrange(256) for _ in range(4096)),
    }
    for name, klar in faelle.items():
        w.verschluessele(klar, name)
    # Not containers at all, and files enciphered more than once.
    w.roh(b"", "spiel-leer.bltip")
    w.roh(bytes(zufall.randrange(256) for _ in range(4096)), "spiel-binaer.bltip")
    w.roh(b"", "austausch-leer.blexd")
    w.roh(bytes(zufall.randrange(256) for _ in range(4096)), "austausch-binaer.blexd")
    w.verschluessele(text(spiel), "spiel-zweimal-verschluesselt.bltip", mal=2)
    w.verschluessele(text(spiel), "spiel-dreimal-verschluesselt.bltip", mal=3)
    w.verschluessele(text(tipper), "austausch-zweimal-verschluesselt.blexd", mal=2)


if __name__ == "__main__":
    main()
