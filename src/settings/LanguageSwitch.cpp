/*
 * Lets the options dialog pick a language. The language combo box paints each item through
 * LanguageItemDelegate as a flag glyph followed by the language's list name. Choosing an item
 * stores its index in the settings, retranslates the dialog and the main window, and then tells
 * the host. ShowLanguageFlag draws the chosen language's larger flag picture from the library onto
 * a window-coloured image.
 */
#include "settings/LanguageSwitch.h"

#include "online/WorldPictures.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsHost.h"
#include "table/ResourceLibrary.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <array>

namespace vesrin {

namespace {

QString ListName(int index) {
    const std::optional<Language> language = LanguageFromIndex(index);
    // An index that names no language gives an empty name.
    if (!language) return {};
    const std::string_view name = LanguageListName(*language);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

void Retranslate(int scope, TFormOptions* options, OptionsHost& host) {
    // Only scope 0 with a dialog given retranslates the dialog; the main window is retranslated in
    // every case.
    if (scope == 0 && options) options->Retranslate();
    host.RetranslateMainWindow();
}

QImage LanguageFlagPicture(Language language) {
    const FlagGlyph glyph = LanguageFlagGlyph(language);
    return FlagPicture(int(glyph.List), glyph.Index, UnknownFlag::None);
}

void DrawLanguageItem(QPainter& painter, int index, const QRect& rect, bool selected, const QPalette& palette) {
    painter.save();
    // The whole item rect is filled first, so nothing from an earlier paint shows through.
    painter.fillRect(rect, selected ? palette.highlight() : palette.base());
    if (const std::optional<Language> language = LanguageFromIndex(index)) {
        const QImage glyph = LanguageFlagPicture(*language);
        // The glyph sits 2 pixels in from the top left; an index without a language, or a missing
        // glyph, leaves the flag's place blank.
        if (!glyph.isNull()) painter.drawImage(rect.left() + 2, rect.top() + 2, glyph);
    }
    painter.setPen(selected ? palette.highlightedText().color() : palette.text().color());
    // The text starts 20 pixels in, which leaves room for the flag glyph.
    painter.drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ListName(index));
    painter.restore();
}

void LanguageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // An item under the mouse is drawn in the same colours as a selected one.
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->setFont(option.font);
    DrawLanguageItem(*painter, index.row(), option.rect, selected, option.palette);
}

QSize LanguageItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    // 20 pixels for the flag, the width of the name, and 6 pixels to spare on the right.
    const int width = 20 + metrics.horizontalAdvance(ListName(index.row())) + 6;
    // The item is tall enough for both the flag and the text line, whichever is higher.
    return QSize(width, std::max(kFlagHeight + 4, metrics.height() + 2));
}

void TFormOptions::SelectLanguage() {
    const int index = ComboBoxLan->currentIndex();
    // An index that names no language, such as -1 on an empty combo box, changes nothing.
    if (!LanguageFromIndex(index)) return;
    settings_.Language = index;
    // The dialog's Retranslate ends by showing the new flag, so the flag needs no call of its own
    // here.
    vesrin::Retranslate(0, this, host_);
    host_.LanguageSelected();
    update();
}

void TFormOptions::ShowLanguageFlag() {
    QImage picture(ImFlag->size(), QImage::Format_ARGB32_Premultiplied);
    // The flag lies on the window itself: with the graphics library that is the window's
    // background, without it the button face. Both are the window colour here.
    picture.fill(palette().color(QPalette::Window));
    // A stored index that names no language shows the English flag.
    const Language language = LanguageFromIndex(settings_.Language).value_or(Language::English);
    const std::string_view name = FlagPictureName(language);
    QImage flag;
    // When the picture cannot be loaded, only the window-coloured background is shown.
    if (LoadPngFromLibrary(QString::fromLatin1(name.data(), qsizetype(name.size())), QString(), flag, LibraryPlaces{})) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, flag);
    }
    ImFlag->setPixmap(QPixmap::fromImage(picture));
}

} // namespace vesrin
