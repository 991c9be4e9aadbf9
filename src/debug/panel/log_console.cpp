/*
 * Collects log lines and shows them in a panel on screen. The console puts its own sink in front
 * of the one in place; the sink adds lines to a shared, locked buffer and passes them on, and
 * Update copies the buffer to the label when it has changed. OnDestroy takes the sink out again.
 */
#include "debug/panel/log_console.h"

#include "engine/core/log.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/singleton_object.h"

using namespace kit;

namespace {

// The console's sink: keeps each line, then hands it to the sink that was there before. Its type tells it apart
// from any other sink when the console goes.
struct ConsoleSink {
    // Shared with the console, so the buffer lives as long as any copy of the sink does.
    std::shared_ptr<DebugLogConsole::Lines> lines;

    void operator()(Log::Level level, std::string_view line) const {
        // Indexed by the level's number, so levels must run from 0 to 2 in this order: 1 gives
        // "warning: ".
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        const std::scoped_lock lock(lines->mutex);
        lines->lines.push_back(std::string(kPrefixes[static_cast<int>(level)]) + std::string(line));
        while (lines->lines.size() > DebugLogConsole::kKeptLines) lines->lines.pop_front();
        lines->changed = true;
        // With no earlier sink the line goes to the default writer, so the console does not
        // swallow it.
        if (lines->before) return lines->before(level, line);
        Log::WriteDefault(level, line);
    }
};

}  // namespace

void DebugLogConsole::OnCreate() {
    // A console that is not the claimed instance stops here, before touching the sink, and its
    // OnDestroy then has nothing to undo.
    if (!ClaimInstance(*this)) return;
    GetNode().KeepAcrossScenes();
    m_Listening = true;
    Log::Sink before = Log::SetSink(ConsoleSink{m_Lines});
    // The new sink is already live and may be reading this field, hence the lock.
    const std::scoped_lock lock(m_Lines->mutex);
    m_Lines->before = std::move(before);
}

void DebugLogConsole::OnDestroy() {
    if (!std::exchange(m_Listening, false)) return;
    // A sink set after ours stays; ours goes by putting back the one that it hands on to.
    Log::Sink current = Log::SetSink({});
    // The pointer is null when another kind of sink is in place. Otherwise it points into current,
    // which must stay untouched until the earlier sink has been copied out.
    if (const ConsoleSink* ours = current.target<ConsoleSink>()) {
        Log::Sink before;
        {
            const std::scoped_lock lock(ours->lines->mutex);
            before = ours->lines->before;
        }
        Log::SetSink(std::move(before));
    } else {
        Log::SetSink(std::move(current));
    }
}

std::string DebugLogConsole::Text() const {
    const std::scoped_lock lock(m_Lines->mutex);
    std::string text;
    for (const std::string& line : m_Lines->lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void DebugLogConsole::Clear() {
    const std::scoped_lock lock(m_Lines->mutex);
    m_Lines->lines.clear();
    // Makes the next Update empty the label too.
    m_Lines->changed = true;
}

// However many lines came in since the last call, the label is set once. The lock ends before
// Text, which takes it itself.
void DebugLogConsole::Update() {
    {
        const std::scoped_lock lock(m_Lines->mutex);
        if (!std::exchange(m_Lines->changed, false)) return;
    }
    if (m_LbLog) m_LbLog->SetText(Text());
}

namespace {

void BuildDebugLogConsole(DebugLogConsole& console) {
    // The order is ten past that of the notification popups.
    Hud(console, {.order = static_cast<int>(PopupOrder::Noti) + 10},
        Panel(Row(Caption("Log").Localized("log_console", LanguageCategory::Debug), Spacer(),
                  SmallButton("BtnClearLog", "Clear", Tone::Neutral)
                      .Localized("clear_log", LanguageCategory::Debug)
                      .OnTap(console, &DebugLogConsole::Clear)),
              Scroll(Paragraph().Named("LbLog").FontSize(20).AlignLeft().Into(console.m_LbLog)).Height(300))
            .At(Anchor::Top, {0, -8})
            .Width(608)
            .Alpha(0.9f));
}
GV_TEMPLATE(DebugLogConsole::kTemplate, BuildDebugLogConsole);

}  // namespace
