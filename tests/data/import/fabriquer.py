#!/usr/bin/env python3
# Run in this folder to lay the fixture files again. The ADIF file is written as a general
# logger writes its export (UTF-8, lengths in bytes, one record per line); the expected log, the
# expected first-name list and the expected preview are written out by hand from the column
# table of the log lines, not taken from the program.
COLS = [(1,12),(14,4),(19,15),(35,6),(41,8),(50,5),(56,3),(60,7),(68,3),(72,3),(76,30),(107,1)]
def qso(*vals):
    s = [" "] * 107
    for (d, w), v in zip(COLS, vals):
        assert len(v) <= w, v
        s[d-1:d-1+w] = list(v.ljust(w))
    return "".join(s)

def cp1252(lines):
    return "".join(l + "\r\n" for l in lines).encode("cp1252")

def champ(nom, valeur):
    b = valeur.encode("utf-8")
    return "<%s:%d>%s" % (nom, len(b), valeur)

def record(*paires):
    return "".join(champ(n, v) for n, v in paires) + "<EOR>"

entete = [
    "Carnet de trafic 2.3 - export ADIF",
    champ("ADIF_VER", "3.1.4"),
    champ("PROGRAMID", "CarnetDeTrafic"),
    champ("PROGRAMVERSION", "2.3"),
    champ("CREATED_TIMESTAMP", "20250401 120000"),
    "<EOH>",
    "",
]
records = [
    # line 8: the same QSO as the first line of the log
    record(("CALL", "F5ABC"), ("QSO_DATE", "20140305"), ("TIME_ON", "090700"), ("BAND", "20m"), ("MODE", "SSB"),
           ("SIG", "DID"), ("SIG_INFO", "93001A"), ("RST_RCVD", "59"), ("RST_SENT", "57")),
    # line 9: FREQ without BAND, MFSK/FT4, reference only in COMMENT, UTF-8 name
    record(("CALL", "DL1ABC"), ("NAME", "Jörg Müller"), ("QSO_DATE", "20190712"), ("TIME_ON", "1405"),
           ("FREQ", "7.047"), ("MODE", "MFSK"), ("SUBMODE", "FT4"), ("RST_SENT", "-10"), ("RST_RCVD", "-05"),
           ("GRIDSQUARE", "JO62"), ("COMMENT", "DID 14-004b merci"), ("QSL_RCVD", "Y")),
    # line 10: SIG "did", lower-case call, STATE, FT8
    record(("CALL", "f6abc"), ("NAME", "marie"), ("QSO_DATE", "20240101"), ("TIME_ON", "0800"), ("BAND", "40M"),
           ("MODE", "FT8"), ("SIG", "did"), ("SIG_INFO", "DID 75-003 a"), ("STATE", "75")),
    # line 11: written like VYR_DID's own export (the reference in SIG, the name in SIG_INFO)
    record(("CALL", "F1XYZ"), ("STATE", "84"), ("SIG", "84009A"), ("BAND", "15m"), ("FREQ", "21.295"),
           ("MODE", "SSB"), ("SUBMODE", "USB"), ("QSO_DATE", "20210815"), ("TIME_ON", "1230"),
           ("SIG_INFO", "Abbaye de Sénanque"), ("MY_GRIDSQUARE", "JN24"), ("QSL_RCVD", "N")),
    # line 12: not a DID QSO
    record(("CALL", "EA3XYZ"), ("QSO_DATE", "20230301"), ("TIME_ON", "1000"), ("BAND", "20m"), ("MODE", "SSB"),
           ("COMMENT", "tnx qso")),
    # line 13: a band outside the list
    record(("CALL", "G4ABC"), ("QSO_DATE", "20230302"), ("TIME_ON", "1100"), ("BAND", "60m"), ("MODE", "CW"),
           ("NOTES", "réf 29005A")),
    # line 14: a call sign of 13 characters
    record(("CALL", "F/DL1ABCD/QRP"), ("QSO_DATE", "20230303"), ("TIME_ON", "1200"), ("BAND", "10m"),
           ("MODE", "SSB"), ("QTH", "Abbaye 50-011 c")),
    # line 15: the abbey is in the log on that band
    record(("CALL", "F6ZZZ"), ("QSO_DATE", "20220101"), ("TIME_ON", "0900"), ("BAND", "20m"), ("MODE", "SSB"),
           ("SIG", "DID"), ("SIG_INFO", "75002A")),
    # line 16: no time
    record(("CALL", "F2AA"), ("QSO_DATE", "20220202"), ("BAND", "20m"), ("MODE", "SSB"), ("SIG", "DID"),
           ("SIG_INFO", "33008A")),
    # line 17: 1999, a Polish name, FM, a Corsican reference in COMMENT
    record(("CALL", "SP9XYZ"), ("NAME", "Łukasz"), ("QSO_DATE", "19991231"), ("TIME_ON", "2359"), ("BAND", "2m"),
           ("MODE", "FM"), ("RST_RCVD", "5"), ("RST_SENT", "5"), ("COMMENT", "DID 2b-011 A"), ("QSL_RCVD", "y")),
    # line 18: CW without reports
    record(("CALL", "F4CW"), ("QSO_DATE", "20250310"), ("TIME_ON", "0700"), ("BAND", "30m"), ("MODE", "CW"),
           ("SIG", "DID"), ("SIG_INFO", "21007A")),
    # lines 19 and 20: the second one repeats the abbey and band of the first
    record(("CALL", "F5DUP"), ("QSO_DATE", "20250311"), ("TIME_ON", "0800"), ("BAND", "40m"), ("MODE", "LSB"),
           ("SIG", "DID"), ("SIG_INFO", "93001A")),
    record(("CALL", "F5DUQ"), ("QSO_DATE", "20250312"), ("TIME_ON", "0800"), ("BAND", "40m"), ("MODE", "SSB"),
           ("SIG", "DID"), ("SIG_INFO", "93-001-A")),
]
# line 21: the export was cut short
fin = champ("CALL", "F9END") + champ("BAND", "20m")
open("Carnet_export.adi", "wb").write(("\r\n".join(entete + records + [fin])).encode("utf-8"))

log = [
    qso("F5ABC", "93", "JEAN", "93001A", "05/03/14", "09:07", "SSB", "14 Mhz", "59", "57", "Basilique de Saint-Denis", "*"),
    qso("ON4XY", "2a", "", "2A010A", "13/05/14", "10:00", "CW", "7.0 Mhz", "599", "599", "2A", " "),
    qso("F6ZZZ", "75", "PAUL", "75002A", "14/06/20", "09:00", "SSB", "14 Mhz", "59", "59", "ABBAYE X", " "),
    qso("F8AAA", "21", "", "21007A", "01/02/24", "18:30", "NUM", "28 Mhz", "59", "59", "", " "),
]
open("F4IMP_DID.log", "wb").write(cp1252(log))
attendu = [
    qso("SP9XYZ", "2b", "LUKASZ", "2B011A", "31/12/99", "23:59", "FM", "144 Mhz", "5", "5", "2B", "*"),
    log[0],
    log[1],
    qso("DL1ABC", "14", "JÖRG", "14004B", "12/07/19", "14:05", "NUM", "7.0 Mhz", "-05", "-10", "14 Boscherville", "*"),
    log[2],
    qso("F1XYZ", "84", "", "84009A", "15/08/21", "12:30", "SSB", "21 Mhz", "59", "59", "Abbaye de Sénanque", " "),
    qso("F6ABC", "75", "MARIE", "75003A", "01/01/24", "08:00", "NUM", "7.0 Mhz", "59", "59", "75", " "),
    log[3],
    qso("F4CW", "21", "", "21007A", "10/03/25", "07:00", "CW", "10 Mhz", "599", "599", "Abbaye Saint-Bénigne de Dijon", " "),
    qso("F5DUP", "93", "", "93001A", "11/03/25", "08:00", "SSB", "7.0 Mhz", "59", "59", "Basilique de Saint-Denis", " "),
]
open("F4IMP_DID_attendu.log", "wb").write(cp1252(attendu))

open("Liste_Ouvrages.csv", "wb").write(cp1252([
    "Rev 007 01/03/25;liste de test",
    "93-001;Saint-Denis;Basilique;",
    "14-004;Boscherville;Abbaye Saint-Georges;",
    "21-007;Dijon;Abbaye Saint-Bénigne;",
    "84009;Gordes;Abbaye de Sénanque;",
]))
open("Liste_Prenom.txt", "wb").write(cp1252(["F6ABC        75 MARIANNE", "ON4XY        2a LUC"]))
open("Liste_Prenom_attendu.txt", "wb").write(cp1252([
    "F6ABC        75 MARIE", "ON4XY        2a LUC", "DL1ABC       14 JÖRG", "SP9XYZ       2b LUKASZ"]))

apercu = [
    "     8  F5ABC        93001A 05/03/14 09:07  ignoré : déjà dans le journal (même indicatif, référence, bande, date et heure)",
    "     9  DL1ABC       14004B 12/07/19 14:05  importé",
    "    10  F6ABC        75003A 01/01/24 08:00  importé",
    "    11  F1XYZ        84009A 15/08/21 12:30  importé",
    "    12  EA3XYZ              01/03/23 10:00  ignoré : pas de référence DID",
    "    13  G4ABC        29005A 02/03/23 11:00  ignoré : bande 60m hors de la liste des bandes",
    "    14  F/DL1ABCD/QR 50011C 03/03/23 12:00  ignoré : indicatif « F/DL1ABCD/QRP » de plus de 12 caractères",
    "    15  F6ZZZ        75002A 01/01/22 09:00  ignoré : 75002A Abbaye deja contactée le 14/06/20 sur 14 Mhz",
    "    16  F2AA         33008A                 ignoré : pas de date ou pas d'heure (QSO_DATE, TIME_ON)",
    "    17  SP9XYZ       2B011A 31/12/99 23:59  importé",
    "    18  F4CW         21007A 10/03/25 07:00  importé",
    "    19  F5DUP        93001A 11/03/25 08:00  importé",
    "    20  F5DUQ        93001A 12/03/25 08:00  ignoré : 93001A Abbaye deja contactée le 11/03/25 sur 7.0 Mhz",
    "    21  F9END                               ignoré : enregistrement tronqué : pas de <eor> avant la fin du fichier",
    "",
    "6 QSO à importer, 8 ignorés",
    "Champs ADIF que le journal ne garde pas : COMMENT (2 QSO), FREQ (2 QSO), GRIDSQUARE (1 QSO), MY_GRIDSQUARE (1 QSO)",
]
open("apercu_attendu.txt", "wb").write(("\n".join(apercu) + "\n").encode("utf-8"))
