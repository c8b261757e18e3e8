# The sample galaxy as gnuplot draws it, for the render benchmark beside
# zenorama-galaxy render: the same 500 planets as points labelled with their names and
# numbers, a grid, into a PNG of the same size (1115 x 1115), or an SVG when OUT ends in
# .svg (bench/run-all).
# Usage: gnuplot -e "data='PLANETS.txt'; out='OUT.png'" map.gp
# PLANETS.txt: one planet a line, "x y \"name /number\"".
if (out[strlen(out) - 2:] eq "svg") {
  set terminal svg size 1115,1115 font ",8"
} else {
  set terminal pngcairo size 1115,1115 font ",8"
}
set output out
set grid
unset key
set xrange [1000:3000]
set yrange [1000:3000]
plot data using 1:2 with points pointtype 4 pointsize 0.4 linecolor "black", \
     data using 1:2:3 with labels offset 0,-0.8 font ",7" textcolor "black"
