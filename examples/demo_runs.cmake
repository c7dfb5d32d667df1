# The runs of the example program that the demo shows.
run(${sample} --help)
run(${sample} --version)
run(${sample} -o small -w 800 --format=p --verbose)
run(${sample} --output=small --newer 2026-01-01 --quality=0x40)
run(${sample} --output=small --newer 2026-01-01 --all)
run(${sample} -w 800)
