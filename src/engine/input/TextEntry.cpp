/*
 * Runs a single-line text edit. Begin cancels the entry still being edited and keeps a weak
 * reference to the new one, so the caller's pointer owns it and Current returns null once that is
 * dropped or the entry has ended. Handle sends typed text to Type and key presses to the rest, and
 * whatever ends the entry goes through End, where the first outcome stands.
 */
#include "engine/input/TextEntry.h"

#include "engine/base/Utf8.h"

namespace Reelmoor {
namespace {

std::weak_ptr<TextEntry> latest;

} // namespace

std::shared_ptr<TextEntry> TextEntry::Begin(std::string text, int limit)
{
    if (const auto previous = Current())
        previous->Cancel();
    auto entry = std::make_shared<TextEntry>();
    entry->text = std::move(text);
    entry->limit = limit;
    latest = entry;
    return entry;
}

std::shared_ptr<TextEntry> TextEntry::Current()
{
    auto entry = latest.lock();
    return entry && entry->IsActive() ? entry : nullptr;
}

void TextEntry::Handle(const InputEvent& event)
{
    if (const auto* typed = std::get_if<TextEvent>(&event))
        Type(typed->text);
    const auto* stroke = std::get_if<KeyEvent>(&event);
    if (!stroke || !stroke->down)
        return;
    switch (stroke->key) {
    case Key::Enter: Confirm(); break;
    case Key::Escape: Cancel(); break;
    case Key::Backspace: Erase(); break;
    case Key::Right: selected = false; break;
    default: break;
    }
}

void TextEntry::End(State outcome)
{
    if (IsActive())
        state = outcome;
}

void TextEntry::Type(const std::string& typed)
{
    // Typing uses up the selection: with "Ann" selected, "B" gives "B", and a following "o" gives
    // "Bo".
    std::u32string characters = DecodeUtf8(std::exchange(selected, false) ? typed : text + typed);
    std::erase_if(characters, [](char32_t code) { return code < ' '; });
    text = EncodeUtf8(characters.substr(0, limit));
}

void TextEntry::Erase()
{
    const std::u32string characters = DecodeUtf8(text);
    // Cuts by decoded character, so one of several bytes goes whole. On empty text the count wraps
    // round to the largest value and substr still returns nothing.
    text = std::exchange(selected, false) ? "" : EncodeUtf8(characters.substr(0, characters.size() - 1));
}

} // namespace Reelmoor
