// The context of dictionary answers (see answer_context.h).
#include "morphology/answer_context.h"

#include "frame/loader.h"
#include "frame/report.h"
#include "frame/settings.h"
#include "frame/tables.h"
#include "lexicon/lex_store.h"

// Snapshots every global an answer depends on; a memo keeps it beside its answers and later hands
// it to AnswerContextIs. The body pointers and counters catch changed tables or lexicon even when
// every option is unchanged.
AnswerContext CurrentAnswerContext() {
    AnswerContext c;
    c.language = gCheckingLanguage;
    c.variantA = gActiveVariantA;
    c.variantB = gActiveVariantB;
    c.medical = gActiveMedical;
    c.langUniq = gActiveLangUniq;
    c.accentsOnCapitals = gAccentsOnCapitals;
    c.analysisMode = gAnalysisMode;
    c.englishLoaded = gEnglishLoaded;
    c.lexSuspended = LexLookupSuspended;
    c.installCount = gDictInstallCount;
    c.lexEdits = LexEditCount;
    c.dictBody = gDictBody.data;
    c.lexBody = gUserLexicon.data;
    return c;
}

// Checks the same thirteen fields CurrentAnswerContext fills, read straight from the globals. A
// field added to the struct must be added here and there, or changes to it leave stale answers.
bool AnswerContextIs(const AnswerContext& c) {
    return c.language == gCheckingLanguage && c.variantA == gActiveVariantA && c.variantB == gActiveVariantB &&
           c.medical == gActiveMedical && c.langUniq == gActiveLangUniq && c.accentsOnCapitals == gAccentsOnCapitals &&
           c.analysisMode == gAnalysisMode && c.englishLoaded == gEnglishLoaded && c.lexSuspended == LexLookupSuspended &&
           c.installCount == gDictInstallCount && c.lexEdits == LexEditCount && c.dictBody == gDictBody.data &&
           c.lexBody == gUserLexicon.data;
}
