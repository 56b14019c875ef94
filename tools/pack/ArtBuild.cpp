/*
 * Collects the pictures of all sheets into products, then remakes those whose fingerprint has
 * changed or whose PNG is gone. Planning runs on one thread and ends before the workers start.
 * These share the product list, but each index is handed out once, so no two threads write to the
 * same product. An empty report marks a product that was left alone.
 */
#include "pack/ArtBuild.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <future>
#include <set>

#include "pack/ArtLibrary.h"
#include "pack/Atlas.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

/// A pack, or a plain file with its one picture.
struct Product {
    std::string path;  ///< Of its PNG file, in the asset folder.
    std::vector<Picture> pictures;
    std::string report;
};

std::vector<Product> planProducts(const fs::path& sources) {
    // The set puts the files in a fixed order, which a directory walk does not promise. The order
    // of pictures in a pack, and with it the fingerprint, depends on this.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }

    ArtLibrary library;
    std::map<std::string, fs::path> sourceOfName;
    std::map<std::string, std::vector<Picture>> picturesByPath;
    for (const auto& file : files) {
        for (auto& picture : library.picturesOf(file)) {
            if (const auto [first, isNew] = sourceOfName.emplace(picture.name, file); !isNew) {
                throw ArtError(file, fmt::format("{} is also in {}", picture.name, first->second.string()));
            }
            // A picture of the pack "menu" goes to tpack/menu.png; one without a pack has its own
            // name as its path.
            const std::string path = picture.pack.empty() ? picture.name : "tpack/" + picture.pack + ".png";
            picturesByPath[path].push_back(std::move(picture));
        }
    }

    std::vector<Product> products;
    for (auto& [path, pictures] : picturesByPath) products.push_back({path, std::move(pictures)});
    return products;
}

// The SVG text already holds borrowed elements and imported styles, so a change in a sheet that is
// only referred to counts as well. Width and height count through its viewBox.
size_t fingerprintOf(const Product& product) {
    // A new packer may draw differently, so its own age counts too.
    std::string all = fmt::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    for (const auto& picture : product.pictures)
        all += fmt::format("{}\n{}\n{}", picture.name, picture.scale, picture.svg);
    return std::hash<std::string>()(all);
}

void make(Product& product, const fs::path& assets, const fs::path& fingerprints) {
    const fs::path file = assets / product.path;
    const fs::path note = fingerprints / (product.path + ".txt");
    const size_t fingerprint = fingerprintOf(product);
    // Stays 0 when there is no note yet.
    size_t previous = 0;
    std::ifstream(note) >> previous;
    if (previous == fingerprint && fs::exists(file)) return;

    // The old note goes before the work and the new one comes after it, so a run that fails
    // halfway leaves no note to vouch for an unfinished file.
    fs::remove(note);
    if (const Picture& first = product.pictures.front(); first.pack.empty()) {
        Bitmap bitmap = draw(first);
        bitmap.bleed();
        bitmap.save(file, first.scale);
        product.report = product.path;
    } else {
        const Box size = writeAtlas(product.pictures, fs::path(file).replace_extension());
        // Four bytes a pixel, the size in memory and not of the file: 1024 x 512 gives 2.0 MiB.
        product.report = fmt::format("{}: {} pictures, {} x {}, {:.1f} MiB", product.path, product.pictures.size(),
                                     size.width, size.height, size.width * size.height * 4.0 / (1 << 20));
    }
    fs::create_directories(note.parent_path());
    std::ofstream(note) << fingerprint;
}

}  // namespace

std::vector<std::string> buildArt(const fs::path& sources, const fs::path& assets, const fs::path& fingerprints) {
    auto products = planProducts(sources);
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may answer 0, and at least one worker is needed.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < products.size();) make(products[index], assets, fingerprints);
        }));
    }
    // get() rethrows a worker's exception. The futures come from std::async and wait when
    // destroyed, and `workers` is declared last, so the other threads end before the products and
    // the counter they use are gone.
    for (auto& worker : workers) worker.get();

    std::vector<std::string> reports;
    for (const auto& product : products) {
        if (!product.report.empty()) reports.push_back(product.report);
    }
    return reports;
}

}  // namespace pack
