// Writes the keyframe scripts of the shared game animations as C++ string constants, one JSON
// text per script in the long-key form, every frame written out in full.
//
//   GenerateAnimScripts KEYFRAMES_FILE OUTPUT_CPP

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Key {
    int frame;
    double value;
};

// A property's keyframes; a single key holds in every frame.
struct Track {
    std::vector<Key> keys;

    double at(int frame) const {
        if (frame <= keys.front().frame) return keys.front().value;
        if (frame >= keys.back().frame) return keys.back().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (frame <= b.frame) return a.value + (b.value - a.value) * (frame - a.frame) / (b.frame - a.frame);
        }
        return keys.back().value;
    }
};

struct Glow {
    int first, last;
    long color;
    double alpha, blurX, blurY, strength;
    int quality, inner, knockout;
};

// A glow on every frame that rises from nothing to its peak and back over [start, end].
struct Pulse {
    int start, peak, end;
    long fromColor, peakColor;
    double blurPeak;
};

struct Child {
    std::map<std::string, Track> tracks;
    std::vector<Glow> glows;
    std::vector<Pulse> pulses;
};

struct Script {
    std::string name;
    int frames = 0;
    bool rotation = false;
    double rootAlpha = 1, rootScale = 1, rootX = 0, rootY = 0;
    std::vector<Child> children;
};

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "GenerateAnimScripts: " << why << "\n";
    std::exit(1);
}

double defaultOf(const std::string& property) {
    return property == "alpha" || property == "scale" ? 1 : 0;
}

double valueOf(const Child& child, const std::string& property, int frame) {
    auto it = child.tracks.find(property);
    return it == child.tracks.end() ? defaultOf(property) : it->second.at(frame);
}

// Two decimals at most, without trailing zeros.
std::string number(double v) {
    double r = std::round(v * 100) / 100;
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string position(double v) {
    return number(std::round(v * 20) / 20);
}

// Above -180 and up to 180.
std::string angle(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return number(d);
}

long mix(long from, long to, double t) {
    long out = 0;
    for (int shift : {16, 8, 0}) {
        long a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        out |= std::lround(a + (b - a) * t) << shift;
    }
    return out;
}

std::string glowRecord(long color, double alpha, double blurX, double blurY, double strength, int quality, int inner,
                       int knockout) {
    return "{\"type\":\"glow\",\"color\":" + std::to_string(color) + ",\"alpha\":" + number(alpha) +
           ",\"blurX\":" + number(blurX) + ",\"blurY\":" + number(blurY) + ",\"strength\":" + number(strength) +
           ",\"quality\":" + std::to_string(quality) + ",\"inner\":" + std::to_string(inner) +
           ",\"knockout\":" + std::to_string(knockout) + "}";
}

std::string filtersOf(const Child& child, int frame) {
    for (const Glow& g : child.glows) {
        if (frame >= g.first && frame <= g.last)
            return glowRecord(g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality, g.inner, g.knockout);
    }
    for (const Pulse& p : child.pulses) {
        double t = 0;
        if (frame > p.start && frame < p.end)
            t = frame <= p.peak ? double(frame - p.start) / (p.peak - p.start)
                                : double(p.end - frame) / (p.end - p.peak);
        double blur = p.blurPeak * t;
        return glowRecord(mix(p.fromColor, p.peakColor, t), 1, blur, blur, t, 1, 0, 0);
    }
    return "";
}

std::string frameRecord(const Script& s, int frame) {
    std::string out = "{\"alpha\":" + number(s.rootAlpha);
    if (s.rotation) out += ",\"rotation\":0";
    out += ",\"scaleX\":" + number(s.rootScale) + ",\"scaleY\":" + number(s.rootScale) + ",\"x\":" + position(s.rootX) +
           ",\"y\":" + position(s.rootY) + ",\"currentFrame\":" + std::to_string(frame) + ",\"children\":[";
    for (std::size_t i = 0; i < s.children.size(); ++i) {
        const Child& c = s.children[i];
        if (i) out += ",";
        double scale = valueOf(c, "scale", frame);
        out += "{\"alpha\":" + number(valueOf(c, "alpha", frame));
        if (s.rotation) out += ",\"rotation\":" + angle(valueOf(c, "rotation", frame));
        out += ",\"scaleX\":" + number(scale) + ",\"x\":" + position(valueOf(c, "x", frame)) +
               ",\"scaleY\":" + number(scale) + ",\"y\":" + position(valueOf(c, "y", frame));
        std::string filters = filtersOf(c, frame);
        if (!filters.empty()) out += ",\"filters\":[" + filters + "]";
        out += "}";
    }
    return out + "]}";
}

std::string scriptText(const Script& s) {
    std::string out = "{";
    for (int f = 1; f <= s.frames; ++f) {
        if (f > 1) out += ",";
        out += "\"" + std::to_string(f) + "\":" + frameRecord(s, f);
    }
    return out + "}";
}

Script* find(std::vector<Script>& scripts, const std::string& name) {
    for (Script& s : scripts)
        if (s.name == name) return &s;
    fail("unknown script " + name);
}

Child& childOf(Script& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.children.size())) fail(s.name + ": no child " + std::to_string(index));
    return s.children[static_cast<std::size_t>(index)];
}

std::vector<Script> read(std::istream& in) {
    std::vector<Script> scripts;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        std::string where = "line " + std::to_string(lineNo);
        if (first == "script") {
            Script s;
            int children = 0;
            std::string rotation;
            if (!(words >> s.name >> s.frames >> children >> rotation)) fail(where + ": bad script line");
            s.rotation = rotation == "rotation";
            s.children.resize(static_cast<std::size_t>(children));
            std::string word;
            while (words >> word) {
                auto eq = word.find('=');
                if (eq == std::string::npos) continue;
                double v = std::stod(word.substr(eq + 1));
                std::string key = word.substr(0, eq);
                if (key == "alpha")
                    s.rootAlpha = v;
                else if (key == "scale")
                    s.rootScale = v;
                else if (key == "x")
                    s.rootX = v;
                else if (key == "y")
                    s.rootY = v;
            }
            scripts.push_back(std::move(s));
        } else if (first == "glow") {
            std::string name, range;
            int child = 0;
            Glow g{};
            if (!(words >> name >> child >> range >> g.color >> g.alpha >> g.blurX >> g.blurY >> g.strength >>
                  g.quality >> g.inner >> g.knockout))
                fail(where + ": bad glow line");
            auto dash = range.find('-');
            g.first = std::stoi(range.substr(0, dash));
            g.last = std::stoi(range.substr(dash + 1));
            childOf(*find(scripts, name), child).glows.push_back(g);
        } else if (first == "pulse") {
            std::string name;
            int child = 0;
            Pulse p{};
            if (!(words >> name >> child >> p.start >> p.peak >> p.end >> p.fromColor >> p.peakColor >> p.blurPeak))
                fail(where + ": bad pulse line");
            childOf(*find(scripts, name), child).pulses.push_back(p);
        } else {
            int child = 0;
            std::string property;
            if (!(words >> child >> property)) fail(where + ": bad track line");
            Script& s = *find(scripts, first);
            Track track;
            std::string word;
            while (words >> word) {
                auto colon = word.find(':');
                if (colon == std::string::npos)
                    track.keys.push_back({1, std::stod(word)});
                else
                    track.keys.push_back({std::stoi(word.substr(0, colon)), std::stod(word.substr(colon + 1))});
            }
            if (track.keys.empty()) fail(where + ": a track without values");
            for (std::size_t i = 1; i < track.keys.size(); ++i)
                if (track.keys[i].frame <= track.keys[i - 1].frame) fail(where + ": keyframes out of order");
            childOf(s, child).tracks[property] = track;
        }
    }
    return scripts;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) fail("usage: GenerateAnimScripts KEYFRAMES_FILE OUTPUT_CPP");
    std::ifstream in(argv[1]);
    if (!in) fail(std::string("cannot read ") + argv[1]);
    std::vector<Script> scripts = read(in);
    std::ostringstream out;
    out << "// Generated by tools/animscripts/GenerateAnimScripts from keyframes.txt; do not edit.\n"
           "#include \"bingo/view/AnimScripts.h\"\n\nnamespace bingo {\n\n";
    for (const Script& s : scripts) {
        out << "const char* const AnimScripts::" << s.name << " = R\"SCRIPT(" << scriptText(s) << ")SCRIPT\";\n";
    }
    out << "\n}  // namespace bingo\n";
    std::ofstream file(argv[2]);
    file << out.str();
    return file ? 0 : 1;
}
