#include "foundation/widgets/typewriter.h"

#include "engine/ui/ui_label.h"
#include "foundation/util/simple_log.h"

namespace {

// The bytes of one UTF-8 character that starts at `at`.
size_t CharacterLength(std::string_view text, size_t at) {
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80) ++length;
    return length;
}

}  // namespace

void UITextTypeWriter::OnCreate() {
    if (!text) text = GetNode().Get<UiLabel>();
    originDelayBetweenChars = delayBetweenChars;
    charComma = ',';
    charPeriod = '.';
    if (playOnAwake && text) ChangeText(text->Text(), delayToStart);
}

void UITextTypeWriter::ChangeText(std::string_view textContent, float delay) {
    StopRoutine(m_Typing);
    story = textContent;
    if (text) text->SetText("");
    CancelInvoke("Start_PlayText");
    Invoke("Start_PlayText", delay, [this] { Start_PlayText(); });
}

void UITextTypeWriter::Start_PlayText() {
    SimpleLog::Log("Invoke play");
    RestartRoutine(m_Typing, PlayText(story));
}

// The pause after a punctuation mark is spent before the next character, and that character is then followed by the
// same long pause: "Hi. Yo" is written at 0, 0.125, 0.25, 0.875, 1.375 and 1.5 s.
Routine UITextTypeWriter::PlayText(std::string story) {
    std::string written;
    for (size_t at = 0; at < story.size();) {
        const size_t length = CharacterLength(story, at);
        delayBetweenChars = originDelayBetweenChars;
        if (lastCharPunctuation) {
            delayBetweenChars = delayAfterPunctuation;
            co_await Seconds(delayBetweenChars);
            lastCharPunctuation = false;
        }
        if (story[at] == charComma || story[at] == charPeriod) lastCharPunctuation = true;
        written.append(story, at, length);
        if (text) text->SetText(written);
        at += length;
        co_await Seconds(delayBetweenChars);
    }
    if (OnFinishTextCallback) OnFinishTextCallback();
}
