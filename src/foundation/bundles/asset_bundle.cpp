/*
 * Unpacks a zip held in memory into a map from package key to content, and serves sprites, audio
 * and templates from it. Open fills the whole bundle before mounting it, so a failed open mounts
 * nothing. The mounted source holds a weak reference: it does not keep the bundle alive, and finds
 * no files once the bundle is gone.
 */
#include "foundation/bundles/asset_bundle.h"

#include <zip.h>

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/reflect/json.h"

namespace {

using FileMap = std::map<std::string, std::string>;

// A small download must not be able to unpack into all of the device's memory.
constexpr zip_uint64_t kMostUnpackedBytes = 256 << 20;

std::optional<FileMap> Unzip(std::string_view bytes) {
    // The 0 leaves the buffer with the caller, so `bytes` must stay valid until the archive is
    // closed on return.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) {
        // The archive takes over the source only if it opens; on failure it is still ours to free.
        zip_source_free(source);
        return std::nullopt;
    }

    FileMap files;
    zip_uint64_t room = kMostUnpackedBytes;
    for (zip_int64_t i = 0, count = zip_get_num_entries(zip.get(), 0); i < count; ++i) {
        zip_stat_t entry;
        // Compared before the subtraction, which is unsigned and would wrap, and before the
        // allocation: after an entry of 200 MiB, one of 100 fails against the 56 left.
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0 || entry.size > room) return std::nullopt;
        room -= entry.size;
        std::string content(entry.size, '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), i, 0), zip_fclose);
        // A short read fails the whole archive instead of leaving zeros at the end of a file.
        if (!file || zip_fread(file.get(), content.data(), entry.size) != std::ssize(content)) return std::nullopt;
        files[Package::Key(entry.name)] = std::move(content);
    }
    return files;
}

}  // namespace

class AssetBundle::Resources final : public AssetSource {
public:
    explicit Resources(const Shared<AssetBundle>& bundle) : m_Bundle(bundle.Pointer()) {}

    bool Has(std::string_view name) override { return Find(name); }

    std::optional<std::string> Read(std::string_view name) override {
        const std::string* file = Find(name);
        return file ? std::optional(*file) : std::nullopt;
    }

    std::vector<std::string> List(std::string_view folder) override {
        std::vector<std::string> names;
        const auto bundle = m_Bundle.lock();
        if (!bundle) return names;
        // The slash keeps a folder `ui` from matching `uikit/a`; an empty folder matches every
        // file.
        const std::string prefix = folder.empty() ? "" : Package::Key(folder) + "/";
        for (const auto& [name, content] : bundle->m_Files) {
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

private:
    const std::string* Find(std::string_view name) const {
        const auto bundle = m_Bundle.lock();
        return bundle ? bundle->FindFile(name) : nullptr;
    }

    std::weak_ptr<AssetBundle> m_Bundle;
};

Shared<AssetBundle> AssetBundle::Open(std::string id, std::string_view zip) {
    std::optional<FileMap> files = zip.empty() ? std::nullopt : Unzip(zip);
    if (!files) return {};
    const auto bundle = MakeShared<AssetBundle>();
    bundle->m_Id = std::move(id);
    bundle->m_Files = std::move(*files);

    if (const std::string* text = bundle->FindFile("templates.json")) {
        const auto rows = TryFromJson<std::map<std::string, std::string>>(*text);
        // The table may be absent, but one that cannot be parsed refuses the whole bundle.
        if (!rows) return {};
        for (const auto& [name, builder] : *rows) bundle->m_Templates[Package::Key(name)] = builder;
    }
    Package::Mount(std::make_unique<Resources>(bundle));
    return bundle;
}

// The result points into m_Files, so it must not outlive the bundle.
const std::string* AssetBundle::FindFile(std::string_view name) const {
    const auto found = m_Files.find(Package::Key(name));
    return found == m_Files.end() ? nullptr : &found->second;
}

Sprite AssetBundle::LoadSprite(std::string_view name) {
    const std::string key = Package::Key(name), path = m_Id + "/" + key;
    // The empty entry goes in first, so a missing picture is remembered too and not searched for
    // again.
    const auto [entry, isNew] = m_Sprites.try_emplace(key);
    if (!isNew) return entry->second;

    for (const char* extension : {".png", ".jpg"}) {
        // A later format replaces an earlier one: with all three present the svg is used, or the
        // jpg if the svg fails.
        if (const std::string* image = FindFile(key + extension)) entry->second = Sprite::FromImage(path, *image);
    }
    try {
        if (const std::string* svg = FindFile(key + ".svg")) entry->second = Sprite::FromSvg(path, *svg);
    } catch (const FatalError& error) {
        // The game can do without a downloaded picture: it has its own.
        Log::Warning("{}", error.what());
    }
    return entry->second;
}

Shared<AudioClip> AssetBundle::LoadAudio(std::string_view name) const {
    // Not cached, so each call decodes again.
    const std::string* wav = FindFile(fmt::format("{}.wav", name));
    return wav ? AudioClip::Decode(name, *wav) : nullptr;
}

Prefab<> AssetBundle::LoadTemplate(std::string_view name) const {
    // The row holds the name of a builder, and the prefab is looked up by that name.
    const auto row = m_Templates.find(Package::Key(name));
    return row == m_Templates.end() ? nullptr : Prefab<>::Find(row->second);
}
