// The main of the benchmarks that draw the labelled bench galaxy on the headless
// services, off screen.
#include "bench/labelled_galaxy.h"
#include "platform/null/headless.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::HeadlessServices services;
    return RunLabelledGalaxyBenchmarks(argc, argv);
}
