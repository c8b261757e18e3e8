// The eleven races of the sample galaxy, of our own making; the dialog previews show them
// too.
#pragma once

struct SampleRace {
    const char* longName;  // at most 30 characters
    const char* plural;    // at most 20
    const char* adjective; // at most 12
};

inline constexpr SampleRace kSampleRaces[11] = {
    {"The Solenne Concord", "Solenni", "Solenni"},
    {"The Varrow Dominion", "Varrowi", "Varrowian"},
    {"The Free Colonies of Thessar", "Thessari", "Thessari"},
    {"The Orrun Hive", "Orrun", "Orrunic"},
    {"The Kelvane Republic", "Kelvanes", "Kelvanese"},
    {"The Drift Merchants", "Drifters", "Drifter"},
    {"The Iridane Empire", "Iridanes", "Iridane"},
    {"The Mossback Collective", "Mossbacks", "Mossback"},
    {"The Brenwick Assembly", "Brenwicks", "Brenwick"},
    {"The Vessk Swarm", "Vessk", "Vesskan"},
    {"The Wardens of the Ashen Rim", "Wardens", "Warden"},
};
