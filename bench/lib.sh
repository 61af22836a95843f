# Helpers of the benchmark scripts; source it after tests/e2e/lib.sh.

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
