#!/usr/bin/env python3
"""Writes the recorded OpenLigaDB answers the tests serve: our own season of
18 invented clubs in the documented shape of getmatchdata/{liga}/{saison}.

  saison.json          34 matchdays; 1-3 finished; on matchday 4 one match
                       running (live score under "Endergebnis"), one finished
                       without a final score, one with only a result after
                       extra time, the others finished normally
  saison_verlegt.json  the same a week later: match 1 of matchday 5 moved,
                       matchday 4 complete, a corrected result on matchday 2
  abgeschnitten.json   saison.json cut off in the middle
  falsche_typen.json   saison.json with a score given as text

Run it in this folder; the output is deterministic.
"""
import json
from datetime import datetime, timedelta

CLUBS = [
    (101, "FC Aachen-Nord", "Aachen"),
    (102, "SV Bochum 04", "Bochum"),
    (103, "Borussia Celle", "Celle"),
    (104, "Dynamo Dessau", "Dessau"),
    (105, "Eintracht Erfurt", "Erfurt"),
    (106, "Fortuna Flensburg", "Flensburg"),
    (107, "Germania Görlitz", "Görlitz"),
    (108, "Hansa Hameln", "Hameln"),
    (109, "Turbine Ingolstadt", "Ingolst."),
    (110, "SC Jena", "Jena"),
    (111, "1. FC Köln-Süd", "Köln"),
    (112, "Lokomotive Lübeck", "Lübeck"),
    (113, "TSV München-Ost", "München"),
    (114, "VfR Neuss", "Neuss"),
    (115, "Rot-Weiß Oldenburg", "RWO"),
    (116, "SpVgg Passau", None),
    (117, "Viktoria Rostock", "Rostock"),
    (118, "Union Saarbrücken", "Saarbr."),
]


def team(c):
    return {"teamId": c[0], "teamName": c[1], "shortName": c[2],
            "teamIconUrl": "https://example.invalid/%d.png" % c[0], "teamGroupName": None}


def rounds(n):
    """Circle method: n-1 matchdays of the first half, home rights alternating."""
    idx = list(range(n))
    out = []
    for r in range(n - 1):
        pairs = []
        for i in range(n // 2):
            a, b = idx[i], idx[n - 1 - i]
            if (i == 0 and r % 2 == 1) or (i > 0 and i % 2 == 1):
                a, b = b, a
            pairs.append((a, b))
        out.append(pairs)
        idx = [idx[0]] + [idx[-1]] + idx[1:-1]
    return out + [[(b, a) for a, b in day] for day in out]


def score(d, m):
    return ((d * 7 + m * 3) % 4, (d * 5 + m * 2) % 3)


def result(name, type_id, order, h, g):
    return {"resultID": 9000 + order, "resultName": name, "pointsTeam1": h,
            "pointsTeam2": g, "resultOrderID": order, "resultTypeID": type_id,
            "resultDescription": None}


def season(variant):
    start = datetime(2025, 8, 22, 20, 30)
    matches = []
    mid = 70000
    for d, day in enumerate(rounds(len(CLUBS)), start=1):
        base = start + timedelta(days=7 * (d - 1))
        for m, (a, b) in enumerate(day, start=1):
            mid += 1
            when = base if m == 1 else base.replace(hour=15, minute=30) + timedelta(days=1)
            if m == 9:
                when = base.replace(hour=17, minute=30) + timedelta(days=2)
            if variant == "verlegt" and d == 5 and m == 1:
                when = datetime(2025, 9, 21, 19, 30)
            h, g = score(d, m)
            if variant == "verlegt" and d == 2 and m == 3:
                h, g = h + 1, g
            finished = d <= 3 or (variant == "verlegt" and d == 4)
            results = []
            if finished:
                results = [result("Halbzeit", 1, 1, min(h, 1), min(g, 1)),
                           result("Endergebnis", 2, 2, h, g)]
            if d == 4 and variant == "":
                finished = m >= 4
                if m == 1:  # running: the live score stands under "Endergebnis"
                    results = [result("Halbzeit", 1, 1, 1, 0), result("Endergebnis", 2, 2, 2, 0)]
                elif m == 2:  # finished, but the source has only the half-time score
                    finished = True
                    results = [result("Halbzeit", 1, 1, 0, 0)]
                elif m == 3:  # finished with a result after extra time only
                    finished = True
                    results = [result("Halbzeit", 1, 1, 1, 1),
                               result("nach Verlängerung", 3, 3, 2, 1)]
                else:
                    results = [result("Halbzeit", 1, 1, min(h, 1), min(g, 1)),
                               result("Endergebnis", 2, 2, h, g)]
            matches.append({
                "matchID": mid,
                "matchDateTime": when.strftime("%Y-%m-%dT%H:%M:%S"),
                "timeZoneID": "W. Europe Standard Time",
                "leagueId": 5000,
                "leagueName": "Testliga 2025/2026",
                "leagueSeason": 2025,
                "leagueShortcut": "tl1",
                "matchDateTimeUTC": (when - timedelta(hours=2)).strftime("%Y-%m-%dT%H:%M:%SZ"),
                "group": {"groupName": "%d. Spieltag" % d, "groupOrderID": d, "groupID": 48000 + d},
                "team1": team(CLUBS[a]),
                "team2": team(CLUBS[b]),
                "lastUpdateDateTime": "2025-09-01T10:00:00",
                "matchIsFinished": finished,
                "matchResults": results,
                "goals": [],
                "location": None,
                "numberOfViewers": None,
            })
    return matches


def write(name, text):
    with open(name, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


full = json.dumps(season(""), ensure_ascii=False, indent=1)
write("saison.json", full)
write("saison_verlegt.json", json.dumps(season("verlegt"), ensure_ascii=False, indent=1))
write("abgeschnitten.json", full[: len(full) // 2])
broken = season("")
broken[20]["matchResults"][1]["pointsTeam1"] = "2"
write("falsche_typen.json", json.dumps(broken, ensure_ascii=False, indent=1))
