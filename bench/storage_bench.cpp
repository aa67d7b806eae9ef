// Saving a 1 KB record in the key-value store and reading it back, against writing the same
// bytes to a plain file with fsync and reading them back.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/key_value_store.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t RecordBytes = 1024;

fs::path BenchFolder() {
    // The process id in the name keeps two runs at the same time from sharing, and deleting, each
    // other's folder.
    fs::path folder = fs::temp_directory_path() / ("runner-storage-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

void StoreSaveAndLoad(benchmark::State& state) {
    fs::path folder = BenchFolder();
    std::string record(RecordBytes, 'r');
    {
        // The inner block ends the store's life before remove_all deletes the folder its file lies
        // in.
        Platform::KeyValueStore store(folder / Platform::KeyValueStore::FileName);
        for (auto _ : state) {
            record[0] = static_cast<char>('a' + state.iterations() % 26);
            store.SetString("PlayerState", record);
            store.Save();
            benchmark::DoNotOptimize(store.GetString("PlayerState"));
        }
    }
    fs::remove_all(folder);
}

void PlainFileWithFsync(benchmark::State& state) {
    fs::path folder = BenchFolder();
    fs::path file = folder / "record.json";
    std::string record(RecordBytes, 'r');
    std::string readBack(RecordBytes, '\0');
    for (auto _ : state) {
        record[0] = static_cast<char>('a' + state.iterations() % 26);
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A short write counts as a failure too, and fsync sits inside the measured loop, so its
        // wait for the device is part of the reported time.
        if (fd < 0 || write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()) || fsync(fd) != 0) {
            // SkipWithError only marks the run as failed; the break is needed to leave the loop.
            state.SkipWithError("plain file write failed");
            break;
        }
        close(fd);
        // Opened anew because the first descriptor is write-only and its offset stands at the end
        // of the record.
        fd = open(file.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(fd, readBack.data(), readBack.size()));
        close(fd);
    }
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(PlainFileWithFsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreSaveAndLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
