#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

namespace vesrin {

// One row of a world list as the viewer draws it: the place with its full stop, the
// flag, the face, the nick, the city (with the country where the list has it) and the
// score or rating. A heading row carries column titles in place of a player.
struct WorldRow {
    QString Place;
    QImage Flag;
    QImage Face;
    QString Nick;
    QString Where;
    QString Value;
    bool Heading = false;
};

// A block of rows of the viewer, painted on a light sheet; a block whose read failed
// shows its message ("No Connect") in place of the rows.
class WorldListBlock : public QWidget {
    Q_OBJECT
public:
    explicit WorldListBlock(QWidget* parent);

    static constexpr int RowHeight = 19;

    void SetRows(std::vector<WorldRow> rows);
    void SetMessage(const QString& message);
    void SetRowFont(const QFont& font);

    const std::vector<WorldRow>& Rows() const { return rows_; }
    const QString& Message() const { return message_; }
    // The rows that are drawn (headings left out).
    std::vector<const WorldRow*> PlayerRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WorldRow> rows_;
    QString message_;
    QFont font_;
};

} // namespace vesrin
