// The distinct words of sample texts under tests/data/text, in small
// letters a to z alone, for tests that run a lookup over many real words.
#pragma once
#include <cctype>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// Words of `minLength` to `maxLength` letters, sorted.
inline std::vector<std::string> SampleTextWords(std::initializer_list<const char*> names, size_t minLength = 1,
                                                size_t maxLength = ~size_t{0}) {
    std::set<std::string> words;
    for (const char* name : names) {
        std::ifstream in(std::string(KRZ_TEST_DATA_DIR) + "/text/" + name, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string w;
        for (const char c : text + " ") {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 128 && std::isalpha(u)) {
                w += static_cast<char>(std::tolower(u));
            } else {
                if (w.size() >= minLength && w.size() <= maxLength) words.insert(w);
                w.clear();
            }
        }
    }
    return {words.begin(), words.end()};
}
