// render_sounds BANK.json FOLDER: renders every recipe of a bank to FOLDER/<its path>.wav.

#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "engine/reflect/json.h"

namespace {

using Bank = std::map<std::string, SoundRecipe>;

// Works on a copy, so the bank stays as it was read. The recipe's own layers come first and the
// borrowed ones after them; a "like" in the lender is not followed further.
SoundRecipe WithBorrowedLayers(SoundRecipe recipe, const Bank& bank) {
    if (recipe.like.empty()) return recipe;
    if (!bank.contains(recipe.like)) throw std::invalid_argument("there is no \"" + recipe.like + "\" to be like");
    const std::vector<SoundLayer>& borrowed = bank.at(recipe.like).layers;
    recipe.layers.insert(recipe.layers.end(), borrowed.begin(), borrowed.end());
    return recipe;
}

// Music is heard for minutes on end, so it must play this long before it comes round again.
constexpr double kLeastFreshSeconds = 30;

// Seconds until a piece plays what it played before: its end, or sooner if all its lines come round together.
double RepeatsAfter(const SoundRecipe& piece) {
    // Counting in ticks keeps short steps whole, as the common multiple needs: a quarter of a beat
    // is 24 ticks and a third is 32.
    constexpr double kTicksPerBeat = 96;
    long period = 1;
    for (const SoundLayer& layer : piece.layers) {
        std::istringstream line(layer.notes);
        long steps = 0;
        // A "|" only parts the bars for the reader and takes no time.
        for (std::string word; line >> word;) steps += word != "|";
        // A layer without notes has no say. Lines of 6 and 8 half-beat steps last 288 and 384
        // ticks and meet again after 1152, which is 12 beats, or 6 s at 120 beats a minute.
        if (steps > 0) period = std::lcm(period, std::lround(steps * layer.step * kTicksPerBeat));
    }
    // A bar counts as four beats, so a piece of 2 bars would end that example after 8 beats.
    return std::min(period / kTicksPerBeat, 4.0 * piece.bars) * 60 / piece.bpm;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The flush brings a failed write to light here; left to the destructor, it would pass
    // unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes).flush()) throw std::runtime_error("cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: render_sounds BANK.json FOLDER\n");
        return 2;
    }
    // Names what is being worked on for the error message: the bank at first, then the bank and
    // the recipe.
    std::string place = argv[1];
    try {
        std::ifstream file(argv[1]);
        const auto bank = FromJson<Bank>(std::string(std::istreambuf_iterator<char>(file), {}), JsonRules::Strict);
        for (const auto& [path, recipe] : bank) {
            place = fmt::format("{}: {}", argv[1], path);
            // Only a recipe with a tempo is held to the limit, which also keeps RepeatsAfter from
            // dividing by zero.
            if (recipe.bpm > 0 && RepeatsAfter(recipe) < kLeastFreshSeconds) {
                throw std::invalid_argument(fmt::format("it repeats after {:.1f} s, and music must play {} s first",
                                                        RepeatsAfter(recipe), kLeastFreshSeconds));
            }
            const std::vector<int16_t> samples = Synth::Render(WithBorrowedLayers(recipe, bank));
            if (samples.empty()) throw std::invalid_argument("it makes no sound");
            Write(std::filesystem::path(argv[2]) / (path + ".wav"), Synth::EncodeWav(samples));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return 1;
    }
}
