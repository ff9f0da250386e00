# Gives a level's batteries limited volts: each battery the solution uses keeps one volt more than
# it needs (unlimited when it needs six or more), the others get two. Restricting volts never makes
# a shorter solution, so the recorded one stays the shortest.  Usage: awk -f limit_volts.awk FILE
BEGIN { FS = "," }
{ line[++n] = $0; s = $0; sub(/\r$/, "", s); split(s, f, ","); key[n] = f[1]
  if (f[1] == "HINTS") for (i = 2; i + 1 <= length(f); i += 2) uses[f[i] + 0] += f[i + 1] + 0
  if (f[1] == "BATTERY_VOLTS") voltsLine = n
  if (f[1] == "BATTERY_COLORS") { count = 0; for (i = 2; i <= length(f); i++) if (f[i] ~ /^[0-9]+$/) count++ } }
END {
  for (i = 1; i <= n; i++) {
    if (i != voltsLine) { print line[i]; continue }
    out = "BATTERY_VOLTS"
    for (b = 0; b < count; b++) {
      u = (b in uses) ? uses[b] : 0
      v = (u == 0) ? 2 : (u + 1 > 6 ? -1 : u + 1)
      out = out "," v
    }
    printf "%s,\r\n", out
  }
}
