/*
 * Holds the fixed texts for engines, beams and torpedoes, and turns an engine or torpedo level
 * into its text, falling back to the number.
 */
#include "ships/ship_choices.h"

const char szDrive[NUM_DRIVES][30] = {
    "StarDrive 1",       "StarDrive 2",     "StarDrive 3",   "SuperStarDrive 4", "NovaDrive 5",
    "HeavyNove Drive 6", "Quantum Drive 7", "Hyper Drive 8", "Transwarp Drive",
};

const char szBeam[NUM_BEAMS][20] = {
    "No beams",  "Laser",         "X-Ray Laser", "Plasma Bolt",     "Blaster",      "Positron Beam",
    "Disruptor", "Heavy Blaster", "Phaser",      "Heavy Disruptor", "Heavy Phaser",
};

const char szTorp[NUM_TORPS][20] = {
    "No torps",      "Mark 1 Photon", "Proton torp",   "Mark 2 Photon",
    "Gamma bomb",    "Mark 3 Photon", "Mark 4 Photon", "Mark 5 Photon",
    "Mark 6 Photon", "Mark 7 Photon", "Mark 8 Phoont",
};

std::string EngineText(uint16_t wLevel) {
    // Engine levels start at 1, so level 9 reads the ninth name, while 0 and 10 come back as "0"
    // and "10".
    return wLevel >= 1 && wLevel <= NUM_DRIVES ? szDrive[wLevel - 1] : std::to_string(wLevel);
}

std::string TorpedoText(uint16_t wLevel) {
    // Level 0 has an entry of its own here, so nothing is subtracted.
    return wLevel < NUM_TORPS ? szTorp[wLevel] : std::to_string(wLevel);
}
