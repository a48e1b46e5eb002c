#pragma once

#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"
#include "online/WorldLists.h"
#include "records/RecordsWindowContext.h"

#include <QString>

#include <functional>

class QWidget;

namespace vesrin {

// What the world windows need of the application: the records windows' context (the
// settings with the public identity, the records files, the sounds), the one HTTP client
// with the service addresses, and the attention box (tests put a recorder in its place).
struct WorldWindowContext {
    RecordsWindowContext& Records;
    ServiceClient& Client;
    const ServiceAddresses& Addresses;
    std::function<void(QWidget* parent, const QString& line)> Attention;
    // The viewer's list kind lasts for the run of the program.
    ListKind LastViewerKind = ListKind::WindowsCycle;

    Settings& Values() const { return Records.Values; }
    void Sound(std::string_view name) const { Records.Sound(name); }
    void ShowAttention(QWidget* parent, const QString& line) const {
        if (Attention) Attention(parent, line);
    }
};

} // namespace vesrin
