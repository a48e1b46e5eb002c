#pragma once

#include "online/ServiceClient.h"
#include "online/WorldStatistics.h"
#include "records/AuxWindow.h"

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace vesrin {

// What the statistics window needs besides the records windows' context.
struct StatisticsWindowContext {
    ServiceClient& Client;
    std::string Address; // the statistics address, plain
    // Writes the settings after a like (`StatsVoted`, `TopTenNick`); empty writes nothing.
    std::function<void()> SaveSettings;
    // Asks for a name (caption and prompt "Nick"); nullopt when cancelled. Empty: an
    // input box.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)> AskName;
};

// Reads the world statistics of this game; nullopt when the service could not be reached.
std::optional<QorStat> ReadWorldStatistics(ServiceClient& client, const std::string& address);

// The statistics window `TFStat`: the world statistics of this game in ten rows and the
// button "I like this game!".
class TFStat : public AuxWindow {
    Q_OBJECT
public:
    TFStat(RecordsWindowContext& windows, StatisticsWindowContext& stats, QWidget* parent = nullptr);

    static constexpr int Rows = 10;
    QString LabelText(int row) const;
    QString ValueText(int row) const;
    QPushButton* LikeButton() const { return like_; }
    void LikeClick();

protected:
    void SetTexts() override;
    QString HeaderWord() const override;

private:
    void ShowValues();

    StatisticsWindowContext& stats_;
    std::optional<QorStat> stat_;
    std::array<QLabel*, Rows> labels_{};
    std::array<QLabel*, Rows> values_{};
    QLabel* note_ = nullptr;
    QPushButton* like_ = nullptr;
};

void ShowWorldStatistics(QWidget* parent, RecordsWindowContext& windows, StatisticsWindowContext& stats);

} // namespace vesrin
