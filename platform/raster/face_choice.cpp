#include "platform/raster/face_choice.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <strings.h>
#include <thread>

namespace platform {
namespace {

template <typename T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;

// The weights on fontconfig's scale that Qt and OpenType give the same number.
struct WeightPair {
    int fc;
    int32_t weight;
};
constexpr WeightPair kWeights[] = {
    {FC_WEIGHT_THIN, 100},    {FC_WEIGHT_EXTRALIGHT, 200}, {FC_WEIGHT_LIGHT, 300},
    {FC_WEIGHT_REGULAR, 400}, {FC_WEIGHT_MEDIUM, 500},     {FC_WEIGHT_DEMIBOLD, 600},
    {FC_WEIGHT_BOLD, 700},    {FC_WEIGHT_EXTRABOLD, 800},  {FC_WEIGHT_BLACK, 900},
};

std::optional<int32_t> WeightOf(FcPattern* font) {
    int fc = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &fc);
    for (const WeightPair& pair : kWeights) {
        if (pair.fc == fc) {
            return pair.weight;
        }
    }
    return std::nullopt;
}

std::string StringOf(FcPattern* font, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, object, 0, &value) == FcResultMatch
               ? std::string(reinterpret_cast<const char*>(value))
               : std::string();
}

// A style within a foundry: the last file listed for it is the one drawn.
struct Style {
    int32_t weight;
    int slant;
    std::string file;
    int32_t index;
};
struct Foundry {
    std::string name;
    std::vector<Style> styles;
};

// Qt's distance from an upright style of `weight`: tens of weight, and far for slant.
int32_t Distance(const Style& style, int32_t weight) {
    return std::abs(weight - style.weight) / 10 + (style.slant == FC_SLANT_ROMAN ? 0 : 0x1000);
}

// The foundries of one family in the order the list first names them. The list asks for
// the objects Qt's database asks for: fontconfig orders a list by a hash of those values,
// and the order decides which of two files of one style is drawn.
std::optional<std::vector<Foundry>> FoundriesOf(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING,
                                       FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY,
                                       FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG,
                                       FC_CAPABILITY, FC_VARIABLE, static_cast<char*>(nullptr)));
    FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts) {
        return std::nullopt;
    }
    std::vector<Foundry> foundries;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        // fontconfig matches family names without regard to spaces; Qt's names must be equal.
        if (strcasecmp(StringOf(font, FC_FAMILY).c_str(), family.c_str()) != 0) {
            continue;
        }
        FcBool scalable = FcFalse;
        FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
        std::optional<int32_t> weight = WeightOf(font);
        if (!scalable || !weight) {
            return std::nullopt;
        }
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const std::string name = StringOf(font, FC_FOUNDRY);
        auto foundry = std::find_if(foundries.begin(), foundries.end(),
                                    [&](const Foundry& f) { return f.name == name; });
        if (foundry == foundries.end()) {
            foundry = foundries.insert(foundries.end(), Foundry{name, {}});
        }
        Style style{*weight, slant, StringOf(font, FC_FILE), index};
        auto same =
            std::find_if(foundry->styles.begin(), foundry->styles.end(), [&](const Style& s) {
                return s.weight == style.weight && s.slant == style.slant;
            });
        if (same == foundry->styles.end()) {
            foundry->styles.push_back(style);
        } else {
            *same = style;
        }
    }
    return foundries;
}

std::mutex preloadMutex;
std::thread preloading;

void WaitForPreload() {
    std::lock_guard lock(preloadMutex);
    if (preloading.joinable()) {
        preloading.join();
    }
}

} // namespace

FontconfigPreload::FontconfigPreload() {
    std::lock_guard lock(preloadMutex);
    if (!preloading.joinable()) {
        preloading = std::thread([] { FcInit(); });
    }
}

FontconfigPreload::~FontconfigPreload() {
    WaitForPreload();
}

std::optional<FaceChoice> ChooseFace(const std::vector<std::string>& families, int32_t weight) {
    WaitForPreload();
    if (!FcInit()) {
        return std::nullopt;
    }
    for (const std::string& family : families) {
        std::optional<std::vector<Foundry>> foundries = FoundriesOf(family);
        if (!foundries) {
            return std::nullopt;
        }
        // The nearest style; of equals, the first foundry's, and in it the first style.
        const Style* best = nullptr;
        int32_t bestDistance = 0;
        for (const Foundry& foundry : *foundries) {
            for (const Style& style : foundry.styles) {
                const int32_t distance = Distance(style, weight);
                if (!best || distance < bestDistance) {
                    best = &style;
                    bestDistance = distance;
                }
            }
        }
        if (best) {
            if (bestDistance >= 0x1000) {
                return std::nullopt; // only slanted styles: Qt would choose among them
            }
            return FaceChoice{family, best->file, best->index};
        }
    }
    return std::nullopt;
}

bool DrawsWithSlightHinting(const FaceChoice& face, int32_t emPixels) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(face.family.c_str()));
    FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(face.file.c_str()));
    FcPatternAddInteger(pattern.get(), FC_INDEX, face.index);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, emPixels);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || StringOf(match.get(), FC_FILE) != face.file) {
        return false;
    }
    FcBool antialias = FcTrue, hinting = FcTrue, autohint = FcFalse, embolden = FcFalse;
    int hintStyle = -1;
    FcPatternGetBool(match.get(), FC_ANTIALIAS, 0, &antialias);
    FcPatternGetBool(match.get(), FC_HINTING, 0, &hinting);
    FcPatternGetBool(match.get(), FC_AUTOHINT, 0, &autohint);
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    FcPatternGetInteger(match.get(), FC_HINT_STYLE, 0, &hintStyle);
    // A matrix slants or stretches the face, which this surface does not.
    FcMatrix* matrix = nullptr;
    const bool plain = FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &matrix) != FcResultMatch ||
                       (matrix->xx == 1 && matrix->yy == 1 && matrix->xy == 0 && matrix->yx == 0);
    return antialias && hinting && !autohint && !embolden && plain && hintStyle == FC_HINT_SLIGHT;
}

} // namespace platform
