#!/usr/bin/env python3
"""A DX-cluster node for the guide's screenshots, on 127.0.0.1 (port given as argument).

It asks for the login, answers "sh/dx 30" with a few recent DID spots (at the real time, so the
window keeps them), sends one live spot a little later, and echoes a "DX" command as a node
does ("DX de <login>: ..."). One connection at a time; it runs until killed."""
import datetime
import socket
import sys
import threading
import time

PORT = int(sys.argv[1])


def maintenant(minutes_avant=0):
    t = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(minutes=minutes_avant)
    return t


def ligne_liste(khz, indicatif, commentaire, spotteur, minutes_avant):
    t = maintenant(minutes_avant)
    return "%9s  %-11s %s %s %-30s <%s>\r\n" % (
        khz, indicatif, t.strftime("%d-%b-%Y"), t.strftime("%H%MZ"), commentaire, spotteur)


def spot_direct(spotteur, khz, indicatif, commentaire):
    t = maintenant()
    return "DX de %-10s %8s  %-12s %-30s %s\r\n" % (spotteur + ":", khz, indicatif, commentaire, t.strftime("%H%MZ"))


def servir(client):
    login = ""
    tampon = b""
    client.sendall(b"Bienvenue sur le noeud de demonstration\r\nlogin: ")
    while True:
        donnees = client.recv(4096)
        if not donnees:
            return
        tampon += donnees
        while b"\n" in tampon:
            ligne, tampon = tampon.split(b"\n", 1)
            texte = ligne.decode("latin-1").strip()
            if not login:
                login = texte
                client.sendall(("%s de DEMO %s dxspider >" % (login, maintenant().strftime("%d-%b-%Y %H%MZ"))).encode())
            elif texte == "sh/dx 30":
                listing = ("\r\n" + ligne_liste("7012.0", "Q2AB", "DID 75002B CW", "F6DEF", 12)
                           + ligne_liste("21300.0", "Q4EF", "DID 2A001B SSB", "F5ABC", 9)
                           + ligne_liste("14250.0", "Q3CD", "DID 93001A SSB", "F5ABC", 6)
                           + ligne_liste("28400.0", "K1ABC", "CQ CQ", "W1AW", 4))
                client.sendall(listing.encode())

                def plus_tard():
                    time.sleep(2)
                    try:
                        client.sendall(spot_direct("F5ABC", "14025.0", "Q1XYZ/P", "DID 94001A CW").encode())
                    except OSError:
                        pass
                threading.Thread(target=plus_tard, daemon=True).start()
            elif texte.upper().startswith("DX "):
                mots = texte.split(" ", 3)
                if len(mots) == 4:
                    client.sendall(("\r\n" + spot_direct(login, mots[1], mots[2], mots[3])).encode())
                client.sendall(("%s de DEMO %s dxspider >" % (login, maintenant().strftime("%d-%b-%Y %H%MZ"))).encode())


serveur = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
serveur.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
serveur.bind(("127.0.0.1", PORT))
serveur.listen(1)
while True:
    c, _ = serveur.accept()
    threading.Thread(target=servir, args=(c,), daemon=True).start()
