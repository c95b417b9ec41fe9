#!/usr/bin/env bash
# The guide's screenshots of the alerts, taken from the real program under Xvfb:
#   docs/saisie-statut.png     Statut_Ref while a reference is typed (three states)
#   docs/spots-did.png         "Spots DID" with a needed abbey and its menu "Ignorer cette abbaye 2 h"
#   docs/changements-liste.png "Changements de la liste des ouvrages" after a list update
#   docs/signaler-qso.png      "Signaler ce QSO" and the node's answer
# The program runs in a station folder of its own (HOME in a temporary folder), against a
# demonstration node and a local web server for the abbeys list, both on 127.0.0.1.
# Usage: xvfb-run -a -s "-screen 0 2300x1200x24" scripts/captures/captures-alertes.sh [build folder]
set -euo pipefail

ICI=$(cd "$(dirname "$0")" && pwd)
RACINE=$(cd "$ICI/../.." && pwd)
BUILD=$(cd "${1:-$RACINE/build}" && pwd)
PROGRAMME="$BUILD/src/app/VYR_DID"
[ -x "$PROGRAMME" ] || PROGRAMME=$(find "$BUILD" -name VYR_DID -type f -perm -u+x | head -1)
SORTIE="$RACINE/docs"
TMP=$(mktemp -d)
PORT_NOEUD=17300
PORT_WEB=17301
pids=()
finir() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$TMP"
}
trap finir EXIT

export HOME="$TMP/maison" XDG_DATA_HOME="$TMP/maison/.local/share" XDG_CONFIG_HOME="$TMP/maison/.config"
export LANG=fr_FR.UTF-8 QT_QPA_PLATFORM=xcb
DONNEES="$XDG_DATA_HOME/VYR_DID"
mkdir -p "$DONNEES" "$XDG_CONFIG_HOME/VYR_DID" "$TMP/web/files"
cp "$RACINE/tests/data/spots/Q1HUN_DID.log" "$DONNEES/"
# The list on disk, and the newer one the server gives: an abbey added, a name changed, one
# removed that the log holds.
printf 'Rev 041 01/02/24;liste\r\n93001;Saint-Denis;Basilique de Saint-Denis;\r\n75002;Paris;Abbaye Sainte-Genevieve;\r\n2A001;Ajaccio;Couvent Saint-Francois;\r\n56003;Vannes;Abbaye de Saint-Gildas;\r\n29004;Quimper;Abbaye de Landevennec;\r\n' > "$DONNEES/Liste_Ouvrages.csv"
printf 'Rev 042 01/03/24;liste\r\n93001;Saint-Denis;Basilique de Saint-Denis;\r\n75002;Paris;Abbaye Sainte-Genevieve de Paris;\r\n2A001;Ajaccio;Couvent Saint-Francois;\r\n56003;Vannes;Abbaye de Saint-Gildas;\r\n94001;Saint-Maur;Abbaye de Saint-Maur;\r\n22012;Lehon;Abbaye Saint-Magloire;\r\n' > "$TMP/web/files/Liste_Ouvrages.csv"
cat > "$XDG_CONFIG_HOME/VYR_DID/DID.ini" <<INI
[Setup%20]
Indicatif%20Station=Q1HUN
Serveur%20Liste=http://127.0.0.1:$PORT_WEB
Serveur%20Spots=127.0.0.1:$PORT_NOEUD

[Setup%20Q1HUN]
MaJ%20Auto=Oui
Revision_Liste=Rev 041 01/02/24
bande%20Utilisee=4
Mode%20Utilise=1
Filtre%20Spots=0
INI

python3 "$ICI/noeud_demo.py" "$PORT_NOEUD" & pids+=($!)
(cd "$TMP/web" && exec python3 -m http.server "$PORT_WEB" --bind 127.0.0.1 >/dev/null 2>&1) & pids+=($!)
sleep 1

fenetre() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
touche() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
taper() { xdotool type --delay 60 "$1"; sleep 0.4; }
# A PNG as small as it stays readable.
ranger() {
    if command -v pngquant >/dev/null; then
        pngquant --force --quality 70-95 --output "$SORTIE/$1" "$TMP/$1"
    else
        cp "$TMP/$1" "$SORTIE/$1"
    fi
    ls -l "$SORTIE/$1"
}

"$PROGRAMME" & pids+=($!)

# Start-up: the list is downloaded, its revision said, then the changes shown.
boite=$(fenetre "^VYR_DID$")
xdotool windowfocus --sync "$boite"
touche Return
changements=$(fenetre "Changements de la liste des ouvrages")
xdotool windowmove --sync "$changements" 1260 600
sleep 1
import -window "$changements" "$TMP/changements-liste.png"
ranger changements-liste.png
xdotool windowfocus --sync "$changements"
touche Escape

main=$(fenetre "VYR_DID Dipl")
xdotool windowmove --sync "$main" 0 0
xdotool windowfocus --sync "$main"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
# Statut_Ref as a reference is typed: a new abbey, a new band, then on the band of the QSO
# already made, an abbey to confirm. The strip of the entry panel is kept.
panneau() { import -window root -crop "${WIDTH}x86+0+94" +repage "$TMP/$1"; }
taper "q2new"; touche Return; touche Return
taper "94001A"; sleep 1; panneau etat1.png
touche ctrl+a; taper "75002B"; sleep 1; panneau etat2.png
touche ctrl+b; taper "7"; touche Return; sleep 1; panneau etat3.png
convert "$TMP/etat1.png" "$TMP/etat2.png" "$TMP/etat3.png" -append "$TMP/saisie-statut.png"
ranger saisie-statut.png

# The spots window, its needed abbeys, and the menu of a row (a right click on the second row, so
# the first keeps its colour).
touche ctrl+d
spots=$(fenetre "^Spots DID$")
xdotool windowmove --sync "$spots" 1260 0
sleep 6
eval "$(xdotool getwindowgeometry --shell "$spots")"
xdotool mousemove $((X + 300)) $((Y + 127)) click 1
sleep 0.5
xdotool click 3
sleep 1
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$TMP/spots-did.png"
ranger spots-did.png
# The menu goes away without ignoring anything (a click outside it).
xdotool mousemove $((X + 600)) $((Y + 400)) click 1
sleep 0.5

# "Signaler ce QSO" from the entry under way, and the node's answer.
xdotool windowfocus --sync "$main"
xdotool mousemove 600 83 click 1
touche ctrl+shift+d
sleep 2
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x450+${X}+${Y}" +repage "$TMP/signaler-qso.png"
ranger signaler-qso.png
touche Return
