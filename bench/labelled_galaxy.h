// The run of the benchmarks that draw the bench galaxy with its labels.
#pragma once

// Makes the bench galaxy in tables of its own, places its names and makes the label font,
// then runs the benchmarks the command line names. The caller has made the application and
// the services first: the tables end here, before them.
int RunLabelledGalaxyBenchmarks(int& argc, char** argv);
