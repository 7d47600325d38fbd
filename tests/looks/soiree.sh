#!/usr/bin/env bash
# Records a realistic evening into a sheet with quorvel-cli: five players,
# twelve games, every contract, a lost game or three, bonuses and a comment.
#   tests/looks/soiree.sh QUORVEL-CLI FICHIER.qvl
set -euo pipefail
cli=$1
feuille=$2
rm -f "$feuille"
partie() { "$cli" record "$feuille" "$@" >/dev/null; }
partie --nom Alice --nom Bruno --nom Chloé --nom Denis --nom Élodie \
       --contrat garde --points 51 --bouts 2 --preneur Alice --appele Chloé
partie --contrat prise --points 38 --bouts 3 --preneur Bruno --appele Denis
partie --contrat garde-sans --points 45 --bouts 2 --petit preneur --preneur Chloé --appele Alice
partie --contrat prise --points 40 --bouts 1 --preneur Denis --appele Élodie
partie --contrat garde --points 56 --bouts 2 --poignee simple --preneur Élodie --appele Bruno
partie --contrat garde-contre --points 62 --bouts 3 --petit preneur --preneur Alice --appele Denis \
       --comm "Le chien était superbe"
partie --contrat garde --points 35 --bouts 2 --preneur Bruno --appele Alice
partie --contrat prise --points 48 --bouts 1 --preneur Chloé --appele Élodie
partie --contrat garde --points 47 --bouts 2 --preneur Denis --appele Chloé --comm "Belle remontée"
partie --contrat prise --points 66 --bouts 1 --preneur Élodie --appele Alice
partie --contrat garde --points 41 --bouts 3 --poignee double --preneur Alice --appele Bruno
partie --contrat garde-sans --points 30 --bouts 2 --petit defense --preneur Bruno --appele Élodie
