// The fake Garmin personal API for the end-to-end scripts: it lists every
// "<id>.fit" file of a folder as a run and serves it, zipped for odd
// identifiers. It accepts only the key given on its command line, prints
// its base address and certificate file on one line, and serves until its
// standard input closes.
//
//   fake_garmin_server FOLDER KEY
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/garmin/fake_garmin_server.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER KEY\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string key = argv[2];
    std::vector<support::ListedActivity> listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".fit") listed.push_back({std::stoull(entry.path().stem().string())});

    auto script = support::FakeGarminServer::default_script();
    script.token = [key](const support::Received& request) {
        if (request.authorization != "ApiKey " + key)
            return support::Reply{401, {}, {}, support::Reply::Body::Whole, 0};
        return support::Reply{200, "e2e-token", {}, support::Reply::Body::Whole, 0};
    };
    script.list = [page = support::activity_list_json(listed)](const support::Received&, std::uint64_t start) {
        return support::Reply{200, start == 0 ? page : "[]", {}, support::Reply::Body::Whole, 0};
    };
    script.download = [folder](const support::Received& request, std::uint64_t id) {
        const std::filesystem::path file = folder / (std::to_string(id) + ".fit");
        if (request.authorization != "Bearer e2e-token" || !std::filesystem::exists(file))
            return support::Reply{404, {}, {}, support::Reply::Body::Whole, 0};
        const std::string bytes = support::read_text(file.string());
        return support::Reply{200,
                              id % 2 == 1 ? support::zip_archive({{"ACTIVITY.FIT", bytes}}) : bytes,
                              {},
                              support::Reply::Body::Whole,
                              0};
    };
    support::FakeGarminServer server(script);
    std::cout << server.base() << " " << server.authority_file() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {}
    return 0;
}
