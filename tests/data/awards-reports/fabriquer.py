#!/usr/bin/env python3
# Writes the fixture log and the files the lists must produce from it, straight from the
# column tables of the formats (Windows-1252, CR LF). Run once; the files are committed.
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def qso(ind, dpt, prenom, ref, date, heure, mode, bande, rem, qsl):
    # Log line: Ind 1-12, blank, Dpt 14-17, blank, Prenom 19-33, blank, Ref 35-40, Date 41-48,
    # blank, Heure 50-54, blank, Mode 56-58, blank, Bande 60-66, blank, RST 68-70, blank,
    # RSTE 72-74, blank, Rem 76-105, blank, QSL 107.
    l = (ind.ljust(12) + " " + dpt.ljust(4) + " " + prenom.ljust(15) + " " + ref.ljust(6) + date.ljust(8) + " "
         + heure.ljust(5) + " " + mode.ljust(3) + " " + bande.ljust(7) + " " + "59 " + " " + "59 " + " "
         + rem.strip().ljust(30) + " " + ("*" if qsl else " "))
    assert len(l) == 107, l
    return l


LOG = [
    qso("F5AAA", "75", "JEAN", "75001A", "15/12/14", "10:00", "SSB", "14 Mhz", "Abbaye de Saint-Germain", True),
    qso("F4BBB", "2a", "MARIE", "2A001A", "02/01/15", "11:05", "SSB", "7.0 Mhz", "Couvent Saint-François", True),
    qso("ON4CCC", "29", "", "29001a", "03/02/15", "12:10", "CW", "10 Mhz", "Abbaye de Landévennec", True),
    qso("DL1DDD", "29", "PETER", "29001B", "04/03/15", "13:15", "SSB", "14 Mhz", "Abbaye de Daoulas", True),
    qso("F8EEE", "75", "ANDRÉ", "75001A", "02/01/15", "14:20", "SSB", "3.5 Mhz", "Abbaye de Saint-Germain", True),
    qso("F6FFF", "01", "PAUL", "01002B", "05/04/15", "15:25", "NUM", "28 Mhz", "Abbaye d'Ambronay", True),
    qso("F5GGG", "93", "", "93001A", "06/05/15", "16:30", "SSB", "14 Mhz", "Basilique de Saint-Denis", False),
    qso("HB9HHH", "971", "HANS", "97101A", "07/06/15", "17:35", "SSB", "21 Mhz", "Couvent des Antilles", True),
    qso("F1III", "2B", "", "2B003A", "08/07/15", "18:40", "CW", "7.0 Mhz", "Couvent d'Orezza", True),
    qso("F2JJJ", "38", "LUC", "38001A", "09/08/15", "19:45", "SSB", "14 Mhz", "Grande Chartreuse", True),
    qso("F3KKK", "44", "", "44002C", "10/09/15", "20:50", "SSB", "144 Mhz", "Abbaye de Melleray", True),
    qso("F4LLL", "56", "YVES", "56003A", "11/10/15", "21:55", "SSB", "14 Mhz", "Abbaye de Timadeuc", True),
    qso("F5MMM", "67", "", "67001B", "12/11/15", "08:00", "SSB", "14 Mhz", "Mont Sainte-Odile", True),
    qso("F6NNN", "84", "", "84004A", "13/12/15", "09:05", "SSB", "7.0 Mhz", "Abbaye de Sénanque", True),
    qso("F8OOO", "13", "", "13005A", "14/01/16", "10:10", "SSB", "14 Mhz", "Abbaye de Silvacane", True),
]

STATION = "F6ABC"
DATE_TITRE = "05/12/2026"
DATE_NOM = "05_12_26"
IDENT = "Liste établie par VYR_DID, carnet de trafic du Diplôme des Abbayes Françaises"


def f(l, debut, largeur):
    return l[debut - 1:debut - 1 + largeur].ljust(largeur)


def ecrire(nom, lignes):
    with open(os.path.join(HERE, nom), "wb") as out:
        out.write("".join(x + "\r\n" for x in lignes).encode("cp1252"))


def numero(k, ligne):
    return str(k).rjust(5) + " " + ligne


def tri(lignes):
    return sorted(lignes, key=lambda s: s.casefold())


# Award list entry: " " Ref(35,6) "  " Dpt(14,2) "  " Rem(76,30) "  " Date(41,8) "  " Heure(50,5)
# "  " Ind(1,12) " " mode trimmed.
def entree(l):
    return (" " + f(l, 35, 6) + "  " + f(l, 14, 2) + "  " + f(l, 76, 30) + "  " + f(l, 41, 8) + "  "
            + f(l, 50, 5) + "  " + f(l, 1, 12) + " " + f(l, 56, 3).strip())


def liste_diplome(titre, mode, mot):
    listees = [l for l in LOG if l[106] == "*" and (mode is None or f(l, 56, 3).strip() == mode)]
    entrees = tri([entree(l) for l in listees])
    lignes = [" " * 23 + titre, "",
              "   " + STATION + " Liste alphanumerique des Abbayes contactées au " + DATE_TITRE, "",
              "   N°   Ref   Dpt      " + mot + "              Date    Heure  Indicatif    Mode", ""]
    lignes += [numero(k + 1, e) for k, e in enumerate(entrees)]
    lignes += ["", IDENT]
    return lignes


ecrire(STATION + "_DID.log", LOG)
ecrire(STATION + "_Diplome_Chasseur_Phone_15_Abbayes_" + DATE_NOM + ".txt",
       liste_diplome("Diplome Chasseur Phone 15 Abbayes", "SSB", "Nom de l'Abbaye"))
ecrire(STATION + "_Diplome_Chasseur_Mixte_250_Abbayes_" + DATE_NOM + ".txt",
       liste_diplome("Diplome Chasseur Mixte 250 Abbayes", None, "Nom du l'Abbaye"))


# Contacted-list line: " " Ref(35,6) "  " Rem(76,30) "  " Date(41,8) "  " Ind(1,12) "  " QSL(107).
def contacte(l):
    return " " + f(l, 35, 6) + "  " + f(l, 76, 30) + "  " + f(l, 41, 8) + "  " + f(l, 1, 12) + "  " + l[106]


contactes = tri([contacte(l) for l in LOG])
titre = " " + STATION + " Liste alphanumerique des Abbayes contactées au " + DATE_TITRE
ecrire(STATION + "_Liste_Abbayes_" + DATE_NOM + ".txt",
       [titre, "", "   N°    Ref        Nom de l'Abbaye              Date    Indicatif    QSL", ""]
       + [numero(k + 1, c) for k, c in enumerate(contactes)] + ["", IDENT])
ecrire("impression_Liste_Abbayes.txt",
       [titre, "", "      N°     Ref        Nom de l'Abbaye              Date    Indicatif    QSL", ""]
       + ["    " + numero(k + 1, c) for k, c in enumerate(contactes)] + ["", "", IDENT])
