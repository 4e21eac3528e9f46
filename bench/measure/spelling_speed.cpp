// Spelling speed against hunspell and nuspell on the same text, run by hand:
// our spelling check (the shared library a host loads) of each line as a
// paragraph, without suggestions (the
// others only accept or reject a word) and with them (as `krzcheck spell`
// checks), and the word-by-word check of both other spellers
// through their libraries on the words of the same lines, so that no
// program start-up, dictionary loading, tokenizer or output is timed. Each
// figure is CPU time of the thread, the least of `--runs` runs (ours with the
// page faults of that run); each of our
// runs is a fresh process (started by fork before KRZInit), so the word
// memos start empty as in a process that checks the text once. For counts
// of instructions, run one speller at a time under callgrind and collect
// its loop only:
//
//   krz_spelling_speed --lang en|fr [--dict NAME] [--runs N] [--only krz|hunspell|nuspell] FILE
//   valgrind --tool=callgrind --toggle-collect='*CheckWithKrz*' krz_spelling_speed --only krz --runs 1 ...
//
// NAME is the dictionary of /usr/share/hunspell that both read (default
// en_US or fr). Needs the hunspell and nuspell libraries and headers
// (Debian: libhunspell-dev, libnuspell-dev) and the dictionaries; the tool
// is built only when they are found. A text of distinct words is made by
// bench/distinct_words.py.
#include <hunspell/hunspell.hxx>
#include <nuspell/dictionary.hxx>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_text.h"
#include "krzlib.h"

namespace {

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The words of a UTF-8 line for the word-by-word spellers: runs of letters,
// digits, non-ASCII bytes and inner apostrophes or hyphens.
void AddWords(const std::string& line, std::vector<std::string>& words) {
    std::string w;
    auto flush = [&] {
        while (!w.empty() && (w.back() == '\'' || w.back() == '-')) w.pop_back();
        if (!w.empty()) words.push_back(w);
        w.clear();
    };
    for (unsigned char c : line) {
        const bool inner = c == '\'' || c == '-';
        if (c >= 0x80 || std::isalnum(c) || (inner && !w.empty())) {
            w += static_cast<char>(c);
        } else {
            flush();
        }
    }
    flush();
}

// `table` is the host's table of findings, set up before the check as a
// host sets it up once for all its paragraphs.
__attribute__((noinline)) long CheckWithKrz(const std::vector<std::string>& paragraphs, uint16_t suggest,
                                            std::vector<ParagraphErrorRecord>& table) {
    long findings = 0;
    for (const std::string& p : paragraphs) {
        const uint32_t n = KRZTestSpellingParagraph(p.c_str(), 0, static_cast<int32_t>(p.size()), table.data(), suggest, 1, 0, 0);
        findings += n;
        KRZClearParagraphTab(table.data(), static_cast<int16_t>(n));
    }
    return findings;
}

__attribute__((noinline)) long CheckWithHunspell(Hunspell& h, const std::vector<std::string>& words) {
    long rejected = 0;
    for (const std::string& w : words) rejected += h.spell(w) ? 0 : 1;
    return rejected;
}

__attribute__((noinline)) long CheckWithNuspell(const nuspell::Dictionary& d, const std::vector<std::string>& words) {
    long rejected = 0;
    for (const std::string& w : words) rejected += d.spell(w) ? 0 : 1;
    return rejected;
}

struct Timed {
    double ms = 1e300;
    long count = 0;
    long faults = 0;  // page faults of the thread while it checked (pages made resident on request count too)
};

long ThreadFaults() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return r.ru_minflt + r.ru_majflt;
}

// One call of `check` (which returns its count of findings or rejections).
template <typename Check>
Timed Timing(Check check) {
    Timed t;
    const long f0 = ThreadFaults();
    const double t0 = ThreadMs();
    t.count = check();
    t.ms = ThreadMs() - t0;
    t.faults = ThreadFaults() - f0;
    return t;
}

// One fresh process: KRZInit, the whole text once, its time and findings.
Timed KrzOnce(int language, const std::vector<std::string>& paragraphs, uint16_t suggest) {
    int fds[2];
    Timed t;
    if (pipe(fds) != 0) return t;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        KRZInit(language, language == 0 ? 1 : 0);
        KRZSetLanguage(static_cast<uint16_t>(language));
        std::vector<ParagraphErrorRecord> table(KRZ_MAX_PARAGRAPH_ERRORS + 1);
        const Timed r = Timing([&] { return CheckWithKrz(paragraphs, suggest, table); });
        KRZEnd();
        _exit(write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    if (read(fds[0], &t, sizeof t) != static_cast<ssize_t>(sizeof t)) t = Timed{};
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return t;
}

template <typename Run>
Timed Least(int runs, Run run) {
    Timed best;
    for (int r = 0; r < runs; ++r) {
        const Timed t = run();
        if (t.ms < best.ms) best = t;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    bool french = false;
    int runs = 5;
    std::string dict, only, file;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) {
            french = std::strcmp(argv[++i], "fr") == 0;
        } else if (a == "--dict" && i + 1 < argc) {
            dict = argv[++i];
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (a[0] != '-' && file.empty()) {
            file = a;
        } else {
            std::fprintf(stderr, "usage: %s --lang en|fr [--dict NAME] [--runs N] [--only krz|hunspell|nuspell] FILE\n",
                         argv[0]);
            return 2;
        }
    }
    if (file.empty() || runs < 1) return 2;
    if (dict.empty()) dict = french ? "fr" : "en_US";
    const std::string base = "/usr/share/hunspell/" + dict;
    std::vector<std::string> paragraphs, words;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        AddWords(line, words);
        paragraphs.push_back(bench_text::Windows1252FromUtf8(line));
    }
    Timed krz, suggesting, hun, nus;
    if (only.empty() || only == "krz") {
        krz = Least(runs, [&] { return KrzOnce(french ? 3 : 0, paragraphs, 0); });
        suggesting = Least(runs, [&] { return KrzOnce(french ? 3 : 0, paragraphs, 1); });
    }
    if (only.empty() || only == "hunspell") {
        Hunspell h((base + ".aff").c_str(), (base + ".dic").c_str());
        hun = Least(runs, [&] { return Timing([&] { return CheckWithHunspell(h, words); }); });
    }
    if (only.empty() || only == "nuspell") {
        nuspell::Dictionary d;
        d.load_aff_dic(base + ".aff");
        nus = Least(runs, [&] { return Timing([&] { return CheckWithNuspell(d, words); }); });
    }
    std::printf("%s, %zu words (least of %d runs, CPU ms):", file.c_str(), words.size(), runs);
    if (krz.ms < 1e300) std::printf(" ours %.1f (%ld findings, %ld page faults; %.1f with suggestions)", krz.ms, krz.count,
                                     krz.faults, suggesting.ms);
    if (hun.ms < 1e300) std::printf(" hunspell %.1f (%ld rejected)", hun.ms, hun.count);
    if (nus.ms < 1e300) std::printf(" nuspell %.1f (%ld rejected)", nus.ms, nus.count);
    if (krz.ms < 1e300 && hun.ms < 1e300) std::printf("; ours / hunspell %.2f", krz.ms / hun.ms);
    if (krz.ms < 1e300 && nus.ms < 1e300) std::printf("; ours / nuspell %.2f", krz.ms / nus.ms);
    std::printf("\n");
    return 0;
}
