#pragma once
// Stands in for the window a client registers: records the command ids the kit posts to it.
#include <QObject>

#include <vector>

class CommandWindow : public QObject {
    Q_OBJECT
public:
    std::vector<int> commands;
    Q_INVOKABLE void OnCommand(int id) { commands.push_back(id); }
};
