#pragma once
// A drop-down list as the drive program's routines see it. Setting the selection from code runs the
// click handler at once, once, when the position changes to an entry; filling never selects
// anything by itself. The windows adapt their combo boxes to it; StringCombo keeps the entries in
// memory for routines that run without a window.
#include <QString>
#include <QStringList>
#include <functional>

namespace rotavel {

class ComboControl {
public:
    virtual ~ComboControl() = default;
    virtual void clear() = 0;
    virtual void addItem(const QString& text) = 0;
    virtual void insertItem(int position, const QString& text) = 0;
    virtual void removeItem(int position) = 0;
    virtual int count() const = 0;
    virtual QString itemText(int position) const = 0;
    virtual int currentIndex() const = 0;
    // Moves the selection without running the click handler.
    virtual void setCurrentIndexQuietly(int position) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;

    QString currentText() const
    {
        int i = currentIndex();
        return i >= 0 && i < count() ? itemText(i) : QString();
    }
    // The program's own choice: the click handler runs when the position changes to an entry.
    void setCurrentIndex(int position)
    {
        if (position < -1 || position >= count())
            position = -1;
        bool changed = position != currentIndex();
        setCurrentIndexQuietly(position);
        if (changed && position >= 0 && onClick)
            onClick();
    }
    QStringList items() const
    {
        QStringList list;
        for (int i = 0; i < count(); ++i)
            list << itemText(i);
        return list;
    }

    std::function<void()> onClick;
};

class StringCombo : public ComboControl {
public:
    void clear() override
    {
        m_items.clear();
        m_current = -1;
    }
    void addItem(const QString& text) override { m_items << text; }
    void insertItem(int position, const QString& text) override
    {
        m_items.insert(std::clamp(position, 0, int(m_items.size())), text);
        if (m_current >= position)
            ++m_current;
    }
    void removeItem(int position) override
    {
        if (position < 0 || position >= m_items.size())
            return;
        m_items.removeAt(position);
        if (m_current == position)
            m_current = -1;
        else if (m_current > position)
            --m_current;
    }
    int count() const override { return int(m_items.size()); }
    QString itemText(int position) const override { return m_items.value(position); }
    int currentIndex() const override { return m_current; }
    void setCurrentIndexQuietly(int position) override { m_current = position; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }

private:
    QStringList m_items;
    int m_current = -1;
    bool m_enabled = true;
};

} // namespace rotavel
