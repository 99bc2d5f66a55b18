#pragma once

// Setup page 19: the contact type of each sensor input, the links of sensors, motion, text inputs and video loss to
// the alarm outputs (the relays, then the buzzer, the pop-up and the spot pop-up), and each output's duration, in six
// tabs. Section ALARM, edited in place. GUI thread.

#include "setup/tsetuppage.h"

#include <QStringList>

#include <memory>

class QIcon;
class TAlarmtbl;
class TButton;
class TCombo;

class TSetupAlarm : public TSetupPage
{
    Q_OBJECT
public:
    enum Tab { Tab_SensorType, Tab_Sensor, Tab_Motion, Tab_Pos, Tab_VideoLoss, Tab_Duration, Tabs };
    enum { DurationBoxes = 23, SensorBoxes = 20, FirstSensorBox = 23 };

    TSetupAlarm(QWidget* frame, int id, const QSize& size);
    ~TSetupAlarm() override;

    void init(QPixmap* background) override;
    void connectTo() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

    // The output titles of a device: "Alarm n(R)" for the relays, "Alarm n" for the other physical outputs, then the
    // buzzer, the pop-up and the spot pop-up.
    static QStringList outputTitles(int outputs, int relays);

    // Device counts, from the live device record at build time, bounded by the section's tables.
    int m_videos = 1, m_sensors = 1, m_outputs = 4, m_relays = 0, m_texts = 0;
    int m_tab = Tab_SensorType;
    TButton* m_tabs[Tabs] = {};
    TCombo* m_boxes[DurationBoxes + SensorBoxes] = {};
    TAlarmtbl* m_table = nullptr;
    QStringList m_titles;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int index) override;
    void sl_fromTable(int row, int col, int val);

protected:
    void build() override;
    void load() override;
    void retranslate() override;
    int defaultId() const override { return Tabs; }

private:
    // The tabs side by side in the order of their ids, each as wide as its caption needs.
    void layTabs();
    void showTab(int tab);
    void relink();
    // The boxes the shown tab uses: the first box id and how many.
    int shownBoxes(int& first) const;
    int ctlOf(QWidget* w) const;
    uint8_t* links(int row);

    std::unique_ptr<QIcon> m_iconTab;
    std::unique_ptr<QIcon> m_wideTab[Tabs]; // the faces of the tabs wider than the picture
};
