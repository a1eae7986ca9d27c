/*
 * Turns the source folders into one set of baked files and the manifest that lists them. Jobs are
 * gathered first and run in parallel, each returning a manifest of its own. These parts are merged
 * in job order, then packs are resolved, which has to come after merging because they look names
 * up in the whole manifest. Publishing last makes the output folder match. Pictures and sounds are
 * remembered by their inputs, while fonts and levels are merely stored.
 */
#include "bake/bake.hpp"

#include "bake/atlas.hpp"
#include "bake/fonts.hpp"
#include "bake/sound_code.hpp"
#include "bake/sounds.hpp"

#include <set>

namespace fb::bake {

namespace {

using assets::Manifest;

/// Raise these when the same sources come to bake differently, so that cached results are passed over. Sounds also
/// bake again whenever the code that makes them changes (`soundCode`, from tools/bake/CMakeLists.txt).
constexpr std::string_view pictureRecipe = "pictures 2";
constexpr std::string_view soundRecipe = "sounds 3";

/// Sources that are baked together: one folder of art, one file of sounds, or one game's levels.
struct Job {
    fs::path source;
    // Runs beside other jobs, so it returns its part and leaves merging to the caller.
    std::function<Manifest()> bake;
};

class Bakery {
public:
    explicit Bakery(const Folders& folders) : folders_(folders), studio_(folders) {}

    Manifest bake() {
        std::vector<Job> jobs{{folders_.packages, [this] { return copyFonts(); }}};
        for (const std::string& folder : contentFolders()) addJobs(jobs, folder);
        jobs.push_back({folders_.generated, [this] { return copyLevels(folders_.generated, folders_.generated); }});

        // Sized beforehand, so that each job writes to its own element and the vector never moves
        // while they run.
        std::vector<Manifest> parts(jobs.size());
        inParallel(jobs.size(), [&](std::size_t i) { parts[i] = jobs[i].bake(); });

        Manifest manifest;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            merge(manifest.sprites, parts[i].sprites, jobs[i].source);
            merge(manifest.clips, parts[i].clips, jobs[i].source);
            merge(manifest.files, parts[i].files, jobs[i].source);
        }
        for (const std::string& folder : contentFolders()) addPacks(manifest, folder);
        publish(manifest);
        return manifest;
    }

private:
    // The set sorts the names, so the order of jobs does not depend on how the file system lists
    // folders.
    std::set<std::string> contentFolders() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders_.content)) {
            if (entry.is_directory()) names.insert(entry.path().filename().string());
        }
        return names;
    }

    void addJobs(std::vector<Job>& jobs, const std::string& folder) {
        const fs::path root = folders_.content / folder;
        for (const fs::path& file : filesBelow(root / "sounds")) {
            // The job runs after this loop has ended, so it keeps copies of the folder and file.
            jobs.push_back({file, [=, this] { return bakeSoundFile(folder, file); }});
        }
        std::map<fs::path, std::vector<fs::path>> atlases;
        // Files group by the directory that directly holds them: art/a/x and art/b/y go to
        // separate atlases, and a change to one leaves the other's cached result valid.
        for (const fs::path& file : filesBelow(root / "art")) atlases[file.parent_path()].push_back(file);
        for (const auto& [source, files] : atlases) {
            jobs.push_back({source, [=, this] { return bakeArt(folder, files); }});
        }
        for (const char* kind : {"levels", "data"}) {
            jobs.push_back({root / kind, [=, this] { return copyLevels(root / kind, folders_.content); }});
        }
    }

    Manifest cached(std::string inputs, const std::vector<fs::path>& files,
                    const std::function<Manifest()>& make) const {
        // Names count as well as contents, so renaming a source bakes it again just as editing it
        // does.
        for (const fs::path& file : files) inputs += nameOf(file) + hashOf(readFile(file));
        // A fresh result passes through text just like a remembered one, so whatever toText or
        // parse leaves out is lost in the first bake too.
        return Manifest::parse(studio_.cache.remember(inputs, [&] { return make().toText(); }));
    }

    Manifest bakeArt(const std::string& folder, const std::vector<fs::path>& files) {
        return cached(std::string(pictureRecipe) + studio_.fingerprint, files,
                      [&] { return packPages(studio_.cache, folder, drawAll(studio_, files)); });
    }

    Manifest bakeSoundFile(const std::string& folder, const fs::path& file) const {
        // A stray file is an error here, not something to skip.
        if (file.extension() != ".sounds" && file.extension() != ".abc") {
            fail("{}: a sound source is a .sounds or an .abc file", file.string());
        }
        const auto bakeFile = file.extension() == ".abc" ? bakeMusic : bakeEffects;
        return cached(fmt::format("{} {}", soundRecipe, soundCode), {file},
                      [&] { return bakeFile(studio_.cache, folder, file); });
    }

    Manifest copyLevels(const fs::path& levels, const fs::path& base) const {
        Manifest manifest;
        for (const fs::path& file : filesBelow(levels)) {
            manifest.files[file.lexically_relative(base).string()] =
                studio_.cache.store(readFile(file), file.extension().string());
        }
        return manifest;
    }

    Manifest copyFonts() const {
        Manifest manifest;
        for (const int weight : fontWeights) {
            manifest.files[fmt::format("fonts/fredoka-{}.woff", weight)] =
                studio_.cache.store(readFile(fontFile(folders_.packages, weight)), ".woff");
        }
        return manifest;
    }

    static void merge(auto& all, auto& part, const fs::path& source) {
        // Merging moves over only the entries whose names are new, so anything left in the part is
        // a duplicate. The source in the message is the later of the two.
        all.merge(part);
        if (!part.empty()) fail("{}: the name \"{}\" is already taken", source.string(), part.begin()->first);
    }

    void addPacks(Manifest& manifest, const std::string& folder) const {
        const fs::path file = folders_.content / folder / "packs.txt";
        if (!fs::exists(file)) return;
        for (const auto& [number, words] : splitLines(readFile(file))) {
            // The first word names the pack and the others are prefixes. In folder g, the line
            // "start hud" gathers every name that begins with g/hud; "start" alone takes the whole
            // folder. Lines with the same pack name, even in different folders, add to one list.
            Words& members = manifest.packs[words[0]];
            for (const std::string& prefix : words.size() > 1 ? Words(words.begin() + 1, words.end()) : Words{""}) {
                // Counted for each prefix, so that one without a match is reported even when its
                // neighbours found something.
                const std::size_t before = members.size();
                const std::string start = fmt::format("{}/{}", folder, prefix);
                const auto gather = [&](const auto& entries) {
                    for (const auto& [name, entry] : entries) {
                        if (name.starts_with(start)) members.push_back(name);
                    }
                };
                gather(manifest.files);
                gather(manifest.sprites);
                gather(manifest.clips);
                if (members.size() == before)
                    fail("{}:{}: nothing is named {}/{}...", file.string(), number, folder, prefix);
            }
        }
    }

    void publish(const Manifest& manifest) const {
        std::set<std::string> wanted;
        for (const auto& [name, sprite] : manifest.sprites) wanted.insert(sprite.page);
        for (const auto& [name, clip] : manifest.clips) wanted.insert(clip.file);
        for (const auto& [name, file] : manifest.files) wanted.insert(file);

        const fs::path data = folders_.output / "data";
        fs::create_directories(data);
        for (const fs::path& present : filesBelow(data)) {
            // One erase settles both cases. A file that was not wanted is stale and goes; a wanted
            // one leaves the set and is not linked again below. Names come from content hashes, so
            // a file that is present needs no comparison.
            if (!wanted.erase("data/" + present.filename().string())) fs::remove(present);
        }
        for (const std::string& name : wanted) {
            std::error_code notLinked;
            fs::create_hard_link(studio_.cache.pathOf(name), folders_.output / name, notLinked);
            // Hard links cannot cross file systems, among other limits, so a failed link falls
            // back to a copy.
            if (notLinked) writeFile(folders_.output / name, readFile(studio_.cache.pathOf(name)));
        }
        // Written last, when the files it lists are in place.
        writeFile(folders_.output / Manifest::fileName, manifest.toText());
    }

    std::string nameOf(const fs::path& source) const { return source.lexically_relative(folders_.content).string(); }

    Folders folders_;
    Studio studio_;
};

} // namespace

Manifest bakeAll(const Folders& folders) {
    return Bakery(folders).bake();
}

} // namespace fb::bake
