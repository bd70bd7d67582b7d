# Figure-model tables model-c, model-cn, model-ci and model-t of the language
# database, from data/figures/huber-figures.tsv. One row per entry of
# model_codes, rows of one figure adjacent under one name. Prints SQL.
BEGIN { FS = "\t" }

function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }

# The file's name without its notes: parenthesised remarks and what follows
# a ";" go; a class-only or missing name gives "".
function limpia(s,   t) {
    t = s
    if (t ~ /^\(no attested EN name; literal: /) {
        sub(/^\(no attested EN name; literal: /, "", t); sub(/\)$/, "", t); return trim(t)
    }
    if (t ~ /^\(/ || t ~ /\(generic\)/) return ""
    gsub(/\([^)]*\)/, "", t)
    sub(/;.*/, "", t)
    return trim(t)
}

function sql(s) { gsub(/\047/, "\047\047", s); return "\047" s "\047" }

# Outline of a four-cornered shape: hull arcs as aspect angles, the smallest
# sequence over every rotation and both directions.
function contorno(ej,   p, n, i, j, k, a, d, mejor, cand, dir, tmp) {
    n = split(ej, p, ",")
    for (i = 1; i <= n; i++) p[i] += 0
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (p[j] < p[i]) { tmp = p[i]; p[i] = p[j]; p[j] = tmp }
    for (i = 1; i <= 4; i++) {
        d = (i < 4 ? p[i + 1] - p[i] : 360 - p[4] + p[1])
        a[i] = d > 180 ? 360 - d : d
    }
    mejor = ""
    for (dir = 0; dir < 2; dir++) for (k = 0; k < 4; k++) {
        cand = ""
        for (i = 0; i < 4; i++) {
            j = dir == 0 ? (k + i) % 4 + 1 : (k - i + 8) % 4 + 1
            cand = cand sprintf("%03d", a[j])
        }
        if (mejor == "" || cand < mejor) mejor = cand
    }
    return (mejor + 0 == 0) ? "" : sprintf("%d-%d-%d-%d", substr(mejor, 1, 3), substr(mejor, 4, 3), substr(mejor, 7, 3), substr(mejor, 10, 3))
}

NR == 1 { next }
{
    id = $1; en = limpia($3); de = limpia($4); es = limpia($5)
    if (id ~ /^U/) {
        c = contorno($7)
        en = "Quadrangle " c; de = "Viereck " c; es = "Cuadr\303\241ngulo " c
    }
    if (id == "T09") de = "Kleines Lerndreieck"
    if (id == "T10") de = "Mittleres Lerndreieck"
    if (id == "T11") de = "Gro\303\237es Lerndreieck"
    if (de == "") de = en
    if (es == "") es = en
    else es = toupper(substr(es, 1, 1)) substr(es, 2)
    EN[id] = en; DE[id] = de; ES[id] = es; CODIGOS[id] = $15
}

function filas(tabla, id, num,   n, i, c, cod) {
    n = split(CODIGOS[id], c, /[ ]*\|[ ]*/)
    for (i = 1; i <= n; i++) {
        cod = trim(c[i])
        printf "INSERT INTO \"%s\" VALUES (%s, %s, %s, %s);\n", tabla, sql(cod), sql(num " " ES[id]), sql(num " " EN[id]), sql(num " " DE[id])
    }
}

END {
    split("model-c model-cn model-ci model-t", tablas, " ")
    for (t = 1; t <= 4; t++)
        printf "CREATE TABLE \"%s\" (\"model\" TEXT(50) COLLATE NOCASE, \"sp\" TEXT(50) COLLATE NOCASE, \"en\" TEXT(50) COLLATE NOCASE, \"ge\" TEXT(50) COLLATE NOCASE);\n", tablas[t]
    # Four-cornered: numbers 01-29 in the file's order; rows so that the
    # Excitation Rectangle ends at row 12 and U13 starts at row 79.
    n = 0
    split("Q01 Q02 Q03 Q04 Q05", q, " ")
    for (i = 1; i <= 5; i++) num[q[i]] = sprintf("%02d", i)
    for (i = 1; i <= 24; i++) num[sprintf("U%02d", i)] = sprintf("%02d", 5 + i)
    split("Q01 Q02 Q04 Q05 Q03", orden, " ")
    for (i = 1; i <= 5; i++) filas("model-c", orden[i], num[orden[i]])
    for (i = 1; i <= 24; i++) { id = sprintf("U%02d", i); filas("model-c", id, num[id]) }
    # Triangles: T01-T08 61-68; then the Dominant, Small, Medium and Large
    # Learning Triangles 69-72, whose second rows are rows 13, 15, 17, 19.
    for (i = 1; i <= 8; i++) filas("model-t", sprintf("T%02d", i), 60 + i)
    split("T12 T09 T10 T11", dir, " ")
    for (i = 1; i <= 4; i++) filas("model-t", dir[i], 68 + i)
}
