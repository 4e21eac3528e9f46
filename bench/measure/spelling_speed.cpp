// Spelling speed against hunspell and nuspell on the same text, run by hand:
// our spelling check (the shared library a host loads) of each line as a
// paragraph, without suggestions (the others only accept or reject a word)
// and with them (as `krzcheck spell` checks), and the word-by-word check of
// both other spellers through their libraries on the words of the same
// lines, so that no program start-up, dictionary loading, tokenizer or output
// is timed. Each figure is CPU time of the thread.
//
// Every run starts a fresh process for each speller in turn (this program
// again, with `--child SPELLER`): ours calls KRZInit, so its word memos
// start empty as in a process that checks the text once; the others load
// their dictionaries. All are pinned to the processor the tool started on.
// The others' runs in one long process would meet the text with caches and
// predictors warmer than ours, and a processor shared with other work slows
// a whole process for a while (their times moved by a factor of two between
// invocations): here the spellers of one run follow each other on the same
// processor. With `--warm OTHER`, each process first checks the text OTHER,
// untimed, so that every speller meets the timed text with its code and its
// predictors warm; OTHER should share no word with FILE (for ours, a word
// asked again is answered by the memos): `bench/distinct_words.py --skip`
// makes one. The tool prints the least time of each speller over `--runs`
// runs (ours with the page faults of that run) and the median over the runs
// of the ratio of ours to each other speller's time in that run. For counts
// of instructions, run one speller's child under callgrind and collect its
// loop only (the child writes its figures raw to its output):
//
//   krz_spelling_speed --lang en|fr [--dict NAME] [--runs N] [--only krz|hunspell|nuspell] [--warm OTHER] FILE
//   valgrind --tool=callgrind --toggle-collect='*CheckWithKrz*' krz_spelling_speed --lang en --child krz FILE > /dev/null
//
// NAME is the dictionary of /usr/share/hunspell that both read (default
// en_US or fr). Needs the hunspell and nuspell libraries and headers
// (Debian: libhunspell-dev, libnuspell-dev) and the dictionaries; the tool
// is built only when they are found. A text of distinct words is made by
// bench/distinct_words.py.
#include <hunspell/hunspell.hxx>
#include <nuspell/dictionary.hxx>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <fstream>
#include <memory>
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

// The lines of a UTF-8 text as our paragraphs (Windows-1252) and the words
// of them all for the others.
bool ReadText(const std::string& path, std::vector<std::string>& paragraphs, std::vector<std::string>& words) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        AddWords(line, words);
        paragraphs.push_back(bench_text::Windows1252FromUtf8(line));
    }
    return true;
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

// KRZInit, the warm-up text once untimed, the whole text once, its time and findings.
Timed KrzRun(int language, const std::vector<std::string>& warm, const std::vector<std::string>& paragraphs,
             uint16_t suggest) {
    KRZInit(language, language == 0 ? 1 : 0);
    KRZSetLanguage(static_cast<uint16_t>(language));
    std::vector<ParagraphErrorRecord> table(KRZ_MAX_PARAGRAPH_ERRORS + 1);
    CheckWithKrz(warm, suggest, table);
    const Timed r = Timing([&] { return CheckWithKrz(paragraphs, suggest, table); });
    KRZEnd();
    return r;
}

// One run of one speller (the argument of --child) in this process.
Timed ChildRun(const std::string& speller, int language, const std::string& base, const std::vector<std::string>& warmParagraphs,
               const std::vector<std::string>& paragraphs, const std::vector<std::string>& warmWords,
               const std::vector<std::string>& words) {
    if (speller == "krz" || speller == "krz-suggest")
        return KrzRun(language, warmParagraphs, paragraphs, speller == "krz" ? 0 : 1);
    if (speller == "hunspell") {
        Hunspell h((base + ".aff").c_str(), (base + ".dic").c_str());
        CheckWithHunspell(h, warmWords);
        return Timing([&] { return CheckWithHunspell(h, words); });
    }
    if (speller == "nuspell") {
        nuspell::Dictionary d;
        d.load_aff_dic(base + ".aff");
        CheckWithNuspell(d, warmWords);
        return Timing([&] { return CheckWithNuspell(d, words); });
    }
    return Timed{};
}

// Runs this program again, with the same arguments and `--child speller`,
// and returns what that process measured (written raw to its output).
Timed Spawned(char** argv, int argc, const char* speller) {
    std::vector<char*> args(argv, argv + argc);
    args.push_back(const_cast<char*>("--child"));
    args.push_back(const_cast<char*>(speller));
    args.push_back(nullptr);
    int fds[2];
    Timed t;
    if (pipe(fds) != 0) return t;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (dup2(fds[1], STDOUT_FILENO) < 0) _exit(127);
        execv("/proc/self/exe", args.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0 || read(fds[0], &t, sizeof t) != static_cast<ssize_t>(sizeof t)) t = Timed{};
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return t;
}

// The least time of one speller over the runs and its time in each run.
struct Series {
    Timed least;
    std::vector<double> ms;
    bool Measured() const { return least.ms < 1e300; }
    void Add(const Timed& t) {
        if (t.ms < least.ms) least = t;
        ms.push_back(t.ms);
    }
};

// The median over the runs of ours / other (a run where either failed is left out).
double MedianRatio(const Series& ours, const Series& other) {
    std::vector<double> r;
    for (size_t i = 0; i < ours.ms.size() && i < other.ms.size(); ++i)
        if (ours.ms[i] < 1e300 && other.ms[i] > 0 && other.ms[i] < 1e300) r.push_back(ours.ms[i] / other.ms[i]);
    if (r.empty()) return 0;
    std::sort(r.begin(), r.end());
    return r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
}

// Keeps this process and its children on the processor it runs on now.
void PinToThisProcessor() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

}  // namespace

int main(int argc, char** argv) {
    bool french = false;
    int runs = 5;
    std::string dict, only, file, warmFile, child;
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
        } else if (a == "--warm" && i + 1 < argc) {
            warmFile = argv[++i];
        } else if (a == "--child" && i + 1 < argc) {
            child = argv[++i];
        } else if (a[0] != '-' && file.empty()) {
            file = a;
        } else {
            std::fprintf(stderr, "usage: %s --lang en|fr [--dict NAME] [--runs N] [--only krz|hunspell|nuspell] [--warm OTHER] FILE\n",
                         argv[0]);
            return 2;
        }
    }
    if (file.empty() || runs < 1) return 2;
    if (dict.empty()) dict = french ? "fr" : "en_US";
    const std::string base = "/usr/share/hunspell/" + dict;
    std::vector<std::string> paragraphs, words, warmParagraphs, warmWords;
    for (const std::string* path : {&file, &warmFile}) {
        if (path->empty()) continue;
        if (!ReadText(*path, path == &file ? paragraphs : warmParagraphs, path == &file ? words : warmWords)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], path->c_str());
            return 2;
        }
    }
    const int language = french ? 3 : 0;
    if (!child.empty()) {
        const Timed t = ChildRun(child, language, base, warmParagraphs, paragraphs, warmWords, words);
        return write(STDOUT_FILENO, &t, sizeof t) == static_cast<ssize_t>(sizeof t) ? 0 : 1;
    }
    const bool withKrz = only.empty() || only == "krz";
    const bool withHun = only.empty() || only == "hunspell";
    const bool withNus = only.empty() || only == "nuspell";
    PinToThisProcessor();
    Series krz, suggesting, hun, nu;
    for (int r = 0; r < runs; ++r) {
        if (withKrz) {
            krz.Add(Spawned(argv, argc, "krz"));
            suggesting.Add(Spawned(argv, argc, "krz-suggest"));
        }
        if (withHun) hun.Add(Spawned(argv, argc, "hunspell"));
        if (withNus) nu.Add(Spawned(argv, argc, "nuspell"));
    }
    std::printf("%s, %zu words (least of %d runs, CPU ms%s):", file.c_str(), words.size(), runs,
                warmFile.empty() ? "" : ", after the warm-up text");
    if (krz.Measured())
        std::printf(" ours %.1f (%ld findings, %ld page faults; %.1f with suggestions)", krz.least.ms, krz.least.count,
                    krz.least.faults, suggesting.least.ms);
    if (hun.Measured()) std::printf(" hunspell %.1f (%ld rejected)", hun.least.ms, hun.least.count);
    if (nu.Measured()) std::printf(" nuspell %.1f (%ld rejected)", nu.least.ms, nu.least.count);
    if (krz.Measured() && hun.Measured())
        std::printf("; ours / hunspell %.2f (median of runs %.2f)", krz.least.ms / hun.least.ms, MedianRatio(krz, hun));
    if (krz.Measured() && nu.Measured())
        std::printf("; ours / nuspell %.2f (median of runs %.2f)", krz.least.ms / nu.least.ms, MedianRatio(krz, nu));
    std::printf("\n");
    return 0;
}
