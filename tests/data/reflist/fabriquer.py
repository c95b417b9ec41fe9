#!/usr/bin/env python3
# Run in this folder to lay the three files again; the expected names are written out by hand
# from the column table of the log lines, not taken from the program.
# Fixture: a reference list, a log, and the log expected after the name refresh.
# Columns of a log line (first position from 1, width).
COLS = [(1,12),(14,4),(19,15),(35,6),(41,8),(50,5),(56,3),(60,7),(68,3),(72,3),(76,30),(107,1)]
def qso(*vals):
    s = [" "] * 107
    for (d, w), v in zip(COLS, vals):
        assert len(v) <= w
        s[d-1:d-1+w] = list(v.ljust(w))
    return "".join(s)

liste = [
    "Rev 042 15/03/24;liste de test",
    "93-001;Saint-Denis;Basilique;x;y",
    None,
    None,
    "14004;Saint-Martin-de-Boscherville-X;Abbaye Saint-Georges de Boscherville;",
    "21007;Dijon;Premier nom;",
    "21-007;Dijon;Second nom;",
    "33008;Bordeaux;Abbaye",
    "33008;Bordeaux;Abbaye Sainte-Croix;",
    "84009;Gordes;Abbaye de Sénanque;",
    "2a-010;Ajaccio;Couvent;",
    "50011;Mont;Abbaye;",
    ";fin de la liste;;",
    "56006;Vannes;Abbaye perdue;",
    "29005;Quimper;Abbaye perdue aussi;",
]
f3 = "Abbaye Sainte-Genevi" + "x" * (30 - len("Abbaye Sainte-Genevi de Paris"))
liste[2] = "75002;Paris;" + f3 + ";z"
n2 = f3 + " de Paris"; assert len(n2) == 30
f3b = "Abbaye aux Hommes S" + "y" * (31 - len("Abbaye aux Hommes S de Caen"))
liste[3] = "14003;Caen;" + f3b + ";"
assert len(f3b + " de Caen") == 31
assert len("Abbaye Sainte-Croix de Bordeaux") == 31

rows = [
    # (ref, operator's name, expected new name)
    ("93001A", "mon nom", "Basilique de Saint-Denis"),
    ("75002A", "", n2),
    ("14003A", "ancien", "14 Caen"),
    ("14004B", "ancien", "14 Saint-Martin-de-Boschervill"),  # cut to 30
    ("29005A", "Abbaye inconnue", "29"),
    ("56006A", "Abbaye de Vannes", "56"),
    ("21007A", "", "Premier nom de Dijon"),
    ("33008A", "", "33 Bordeaux"),
    ("84009A", "", "Abbaye de Sénanque de Gordes"),
    ("2A010A", "Couvent", "2A"),
    ("50011", "x", "Abbaye de Mont"),
]
assert len(rows[3][2]) == 30 and "14 Saint-Martin-de-Boscherville-X".startswith(rows[3][2])
log, att = [], []
for i, (ref, nom, attendu) in enumerate(rows):
    args = ("F%dABC" % i, ref[:2], "PRENOM%d" % i, ref, "01/02/24", "12:3%d" % (i % 10), "SSB", "14 Mhz", "59", "57")
    q = "*" if i % 2 == 0 else " "
    log.append(qso(*args, nom, q))
    att.append(qso(*args, attendu, q))
def write(name, lines):
    open(name, "wb").write(b"".join(l.encode("cp1252") + b"\r\n" for l in lines))
write("Liste_Ouvrages.csv", liste)
write("F1ABC_DID.log", log)
write("F1ABC_DID_attendu.log", att)
