# Adds one collectable of kind `code` on a free cell of a level file, after its last collectable,
# keeping the file's own form (records end with ",\r").  Usage: awk -v code=7 -v seed=3 -f hide.awk FILE
BEGIN { FS = ","; n = 0; }
{
    line[++n] = $0
    sub(/\r$/, "", $0)
    k = $1
    if (k == "GRID_TYPE") rows = ($2 + 0 == 1) ? 6 : 9
    if (k == "CHARGE") used[$3 "," $4] = 1
    if (k == "BULB") used[$2 "," $3] = 1
    if (k == "NODE" || k == "EMPTY_NODE") used[$2 "," $3] = 1
    if (k ~ /^(CONDUCTOR_SINGLE|CONDUCTOR_TRANSLATOR|CONDUCTOR_BLOCKER|CONDUCTOR_BENDER|SEMICONDUCTOR_SINGLE|SEMICONDUCTOR_BLOCKER|SEMICONDUCTOR_TRANSLATOR|INSULATOR_STATIC|INSULATOR_TWO_POINT|LONE_CHARGE_STATIC|LONE_CHARGE_VARY_FIELD|CAGE_ONLY|COLLECTABLE_COLORED|BLOCKER_4)$/) used[$2 "," $3] = 1
    if (k == "BLOCKER_2") { used[$2 "," $3] = 1; used[$4 "," $5] = 1 }
    if (k == "BLOCKER_4") { used[($2+1) "," $3] = 1; used[$2 "," ($3+1)] = 1; used[($2+1) "," ($3+1)] = 1; used[($2-1) "," $3] = 1; used[$2 "," ($3-1)] = 1; used[($2-1) "," ($3-1)] = 1; used[($2-1) "," ($3+1)] = 1; used[($2+1) "," ($3-1)] = 1 }
    if (k == "BUTTON_CAGE") { used[$2 "," $3] = 1; used[$4 "," $5] = 1 }
    if (k == "COLLECTABLE_COLORED") last = n
}
END {
    total = rows * 6
    for (i = 0; i < total; i++) {
        c = (seed * 7 + i * 5) % total
        r = int(c / 6) + 1; col = c % 6 + 1
        if (!((r "," col) in used)) break
    }
    for (i = 1; i <= n; i++) {
        print line[i]
        if (i == last) printf "COLLECTABLE_COLORED,%d,%d,%d,0,\r\n", r, col, code
    }
}
