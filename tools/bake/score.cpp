/*
 * Parses the text of a `.sounds` file into scores. A line whose first word ends in a colon opens a
 * clip, and the lines after it add layers to that clip until the next heading. Both kinds of line
 * are read word by word through a Cursor, which also checks ranges. In a layer the order is fixed:
 * the source, then its steps, then its options.
 */
#include "bake/score.hpp"

#include "bake/midi.hpp"

#include <algorithm>
#include <map>

namespace fb::bake {

namespace {

constexpr float longest = 30;

const std::map<std::string_view, Wave> waves = {
    {"sine", Wave::Sine},
    {"triangle", Wave::Triangle},
    {"square", Wave::Square},
    {"saw", Wave::Saw},
};
const std::map<std::string_view, std::string_view> noises = {
    {"noise", "whitenoise"},
    {"pink", "pinknoise"},
    {"brown", "brownnoise"},
};

Sweep toSweep(std::string_view word) {
    const auto value = [](std::string_view part) {
        // A note name is tried first, and anything else must be a number. The same reading serves
        // pitches, filter frequencies and speeds, so zero and below are refused for all of them.
        const auto key = keyOf(part);
        const float number = key ? hertzOf(*key) : toNumber(part);
        if (number <= 0) fail("\"{}\" must be above 0", part);
        return number;
    };
    const auto arrow = word.find('>');
    // Without an arrow the sweep begins and ends on the same value: "440" is 440 to 440, and
    // "440>880" rises.
    return {value(word.substr(0, arrow)), value(arrow == word.npos ? word : word.substr(arrow + 1))};
}

/// The words of a line, taken one at a time.
class Cursor {
public:
    explicit Cursor(const Words& words) : words_(words) {}

    bool done() const { return next_ == words_.size(); }
    // Gives an empty view at the end instead of failing, so callers can look ahead without asking
    // done first.
    std::string_view peek() const { return done() ? std::string_view() : words_[next_]; }
    const std::string& word() {
        if (done()) fail("\"{}\" needs a value", words_.back());
        return words_[next_++];
    }
    float number(float least, float most) {
        const float value = toNumber(word());
        if (value < least || value > most) fail("{} is outside {} to {}", value, least, most);
        return value;
    }
    float seconds() { return number(0, longest); }
    float decibels() { return number(-60, 24); }
    Sweep sweep() { return toSweep(word()); }
    // Braces evaluate from left to right, so the line's first number fills the first field and its
    // second the other.
    Wobble wobble(float deepest) { return {number(0, 5000), number(0, deepest)}; }

private:
    // A reference, as are the strings that word returns, so the line must outlive both.
    const Words& words_;
    std::size_t next_ = 0;
};

void readStarts(Layer& layer, Cursor& in) {
    // Replaces the default start of 0. "at 0 0.5 1 gain -6" gives three starts and stops at
    // "gain".
    layer.starts = {in.seconds()};
    while (isNumber(in.peek())) layer.starts.push_back(in.seconds());
}

void readRepeat(Layer& layer, Cursor& in) {
    layer.repeats = static_cast<int>(in.number(1, 1000));
    layer.interval = in.seconds();
}

void readSoxEffects(Layer& layer, Cursor& in) {
    while (!in.done()) layer.soxEffects.push_back(in.word());
}

template <FilterKind kind>
void readFilter(Layer& layer, Cursor& in) {
    layer.filters.push_back({kind, in.sweep()});
}

// Each function must take exactly its own values, because parseLayer reads the next word as
// another option. The "|" takes all the remaining words, so no option can follow it.
const std::map<std::string_view, void (*)(Layer&, Cursor&)> layerOptions = {
    {"len", [](Layer& layer, Cursor& in) { layer.length = in.number(0.001f, longest); }},
    {"step", [](Layer& layer, Cursor& in) { layer.step = in.seconds(); }},
    {"at", readStarts},
    {"gain", [](Layer& layer, Cursor& in) { layer.gain = in.decibels(); }},
    {"attack", [](Layer& layer, Cursor& in) { layer.attack = in.seconds(); }},
    {"hold", [](Layer& layer, Cursor& in) { layer.hold = in.seconds(); }},
    {"lowpass", readFilter<FilterKind::LowPass>},
    {"highpass", readFilter<FilterKind::HighPass>},
    {"bandpass", readFilter<FilterKind::BandPass>},
    {"q", [](Layer& layer, Cursor& in) { layer.resonance = in.number(0.1f, 200); }},
    {"speed", [](Layer& layer, Cursor& in) { layer.speed = in.sweep(); }},
    {"vibrato", [](Layer& layer, Cursor& in) { layer.vibrato = in.wobble(24); }},
    {"tremolo", [](Layer& layer, Cursor& in) { layer.tremolo = in.wobble(1); }},
    {"repeat", readRepeat},
    {"scatter", [](Layer& layer, Cursor& in) { layer.scatter = in.number(0, 1); }},
    {"fade", [](Layer& layer, Cursor& in) { layer.fade = in.number(-60, 60); }},
    {"|", readSoxEffects},
};

// The first match wins, so a wave or noise hides an instrument of the same name.
void readSource(Layer& layer, const std::string& name) {
    if (waves.contains(name)) {
        layer.wave = waves.at(name);
    } else if (name == "pluck") {
        // The kind stays Tone, so the steps of a pluck are read as pitches, like those of a wave.
        layer.soxSource = name;
    } else if (noises.contains(name)) {
        layer.kind = SourceKind::Noise;
        layer.soxSource = noises.at(name);
    } else if (const auto instrument = instrumentNumber(name)) {
        layer.kind = SourceKind::Instrument;
        layer.instrument = *instrument;
    } else if (name == "drum") {
        layer.kind = SourceKind::Drum;
    } else {
        fail("\"{}\" is not a wave, a noise, an instrument or \"drum\" (tools/bake/general_midi.cpp has the names)",
             name);
    }
}

void readStep(Layer& layer, std::string_view word) {
    // Both lists grow by one at each step, whichever the source fills, so an index means the same
    // step in either. For an instrument, "C4+E4 . G4" gives the keys {60, 64}, {} and {67}.
    auto& pitches = layer.pitches.emplace_back();
    auto& keys = layer.keys.emplace_back();
    if (word == ".") return;
    for (const std::string& part : splitWords(word, "+")) {
        const auto key = layer.kind == SourceKind::Drum ? drumKey(part) : keyOf(part);
        // Comes before the test of the key, because a tone also takes plain hertz and sweeps,
        // which are no keys. Noise has no pitch, so the only step it accepts is a rest.
        if (layer.kind == SourceKind::Tone) {
            pitches.push_back(toSweep(part));
        } else if (key && layer.kind != SourceKind::Noise) {
            keys.push_back(*key);
        } else {
            fail("\"{}\" is neither an option nor something that this source plays", part);
        }
    }
}

Layer parseLayer(const Line& line) {
    Layer layer{.line = line.number};
    Cursor in(line.words);
    readSource(layer, in.word());
    while (!in.done() && !layerOptions.contains(in.peek())) readStep(layer, in.word());
    // Looking at the keys is enough for tones too, since readStep adds an entry there at every
    // step, even a rest.
    if (layer.kind != SourceKind::Noise && layer.keys.empty()) fail("{} needs something to play", line.words[0]);
    while (!in.done()) {
        const std::string& option = in.word();
        // Catches words left over after an option's values, such as the 7 in "gain -6 7".
        if (!layerOptions.contains(option)) fail("\"{}\" is not an option of a layer", option);
        layerOptions.at(option)(layer, in);
    }
    return layer;
}

Score parseHeading(const Line& line) {
    Score score{.line = line.number};
    Cursor in(line.words);
    score.name = in.word();
    // Drops the colon, which parseScores has made sure is there.
    score.name.pop_back();
    while (!in.done()) {
        const std::string& option = in.word();
        if (option == "loop") {
            score.loop = in.number(0.05f, longest);
        } else if (option == "level") {
            score.level = in.number(-12, 6);
        } else if (option == "role") {
            const std::string& word = in.word();
            const auto role = roleNamed(word);
            // Music is a known role, but it is refused here just like an unknown word.
            if (!role || *role == Role::Music) fail("\"{}\" is not the role of an effect: {}", word, roleNames());
            score.role = *role;
        } else if (option == "reverb") {
            score.reverb = in.number(0, 100);
        } else {
            fail("\"{}\" is not an option of a clip", option);
        }
    }
    return score;
}

} // namespace

std::vector<Score> parseScores(std::string_view text, std::string_view fileName) {
    std::vector<Score> scores;
    for (const Line& line : splitLines(text)) {
        within(fmt::format("{}:{}", fileName, line.number), [&] {
            if (line.words[0].ends_with(':')) {
                Score score = parseHeading(line);
                // Checked before the score is added, so it is compared only with the clips above
                // it in the same text.
                if (std::ranges::count(scores, score.name, &Score::name)) fail("there is already a \"{}\"", score.name);
                scores.push_back(std::move(score));
            } else if (scores.empty()) {
                fail("a clip begins with its name and a colon");
            } else {
                // Belongs to the heading read last, so the lines have to be handled in order.
                scores.back().layers.push_back(parseLayer(line));
            }
        });
    }
    return scores;
}

} // namespace fb::bake
