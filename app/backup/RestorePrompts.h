#pragma once
// The two questions the restore asks about a project's name. The window installs its dialogs for the
// length of a restore; without them each question is answered as its dialog answers when left alone.
#include <QString>

class IRestorePrompts {
public:
    virtual ~IRestorePrompts() = default;
    // The name is that of a project in the catalogue: 10 overwrite it, 11 restore under newName, 12
    // abort (also Cancel). Left alone the question sets leftAlone and answers 10 when
    // overwriteWhenLeftAlone (a batch that must not wait), else 12: a restore started by hand never
    // overwrites a project nobody chose to.
    virtual int NameClash(const QString& name, QString& newName, bool overwriteWhenLeftAlone, bool& leftAlone) = 0;
    // No project has the name: -1 keep it (also when left alone), 11 restore under newName, 12 Cancel.
    virtual int ProjectName(const QString& name, QString& newName) = 0;
};

// Not owned; null removes them.
void SetRestorePrompts(IRestorePrompts* prompts);
IRestorePrompts* RestorePrompts();

// Through the installed prompts, or what the dialogs answer by themselves without them.
int AskRestoreNameClash(const QString& name, QString& newName, bool overwriteWhenLeftAlone, bool& leftAlone);
int AskRestoreProjectName(const QString& name, QString& newName);

// Installs prompts for the life of the scope, putting back those it found.
class RestorePromptsScope {
public:
    explicit RestorePromptsScope(IRestorePrompts* prompts) : m_previous(RestorePrompts()) { SetRestorePrompts(prompts); }
    ~RestorePromptsScope() { SetRestorePrompts(m_previous); }
    RestorePromptsScope(const RestorePromptsScope&) = delete;
    RestorePromptsScope& operator=(const RestorePromptsScope&) = delete;

private:
    IRestorePrompts* m_previous;
};
