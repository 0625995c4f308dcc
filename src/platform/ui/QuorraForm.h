#pragma once
// The life cycle every window of the program shares. A window exists at most once and is
// created hidden the first time any code touches it (FormAccessor<T>::instance()); showing is
// explicit; isLoaded() answers without creating. Unloading hides the window and destroys its
// widgets later, never while one of its own handlers is still on the stack (a failed command
// can disconnect, and the disconnection unloads windows, from inside any handler). A window's
// variables live in a state object of its own that outlives the widgets.
//
// Child windows of the main window live in a QMdiSubWindow of its MDI area: the main window
// installs itself as the FormHost and places each new window that belongs there. Such a
// window is shown and hidden with its frame, and the frame goes with it when it is unloaded.
#include <QPointer>
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace quorra {

// Screen units of the designs: 15 twips to the pixel.
constexpr int twips(int t) { return t / 15; }

class QuorraForm;

// The frame that receives every window as it is created (the main window).
class FormHost {
public:
    virtual ~FormHost() = default;
    // Runs once for each new window, after its widgets were built and before its load.
    virtual void adoptForm(QuorraForm &form) = 0;
    // Grows the frame, as far as the screen allows, so that its MDI area is at least `size`;
    // answers the MDI area's size afterwards (an invalid size: no MDI area).
    virtual QSize makeRoomFor(const QSize &size) { (void)size; return QSize(); }
};

class QuorraForm : public QWidget {
    Q_OBJECT
public:
    explicit QuorraForm(QWidget *parent = nullptr);
    ~QuorraForm() override;

    // Marks a handler of this window as running; the window is not destroyed meanwhile.
    class Handler {
    public:
        explicit Handler(QuorraForm *form);
        ~Handler();
        Handler(const Handler &) = delete;
        Handler &operator=(const Handler &) = delete;
    private:
        QuorraForm *form_;
    };

    // True once unload() was called (the widgets are on their way out).
    bool isUnloading() const { return unloading_; }

    // The window's load: runs once, right after the widgets were created.
    virtual void Form_Load() {}
    // Runs when the window is unloaded, before its widgets go.
    virtual void Form_Unload() {}

    // Hides the window and destroys it as soon as no handler of its own runs.
    void beginUnload();

    // Puts the window into a sub-window of the MDI area (once; later calls do nothing).
    void placeInMdiArea(QMdiArea *area);
    // The sub-window that holds the window, nullptr for a top-level window.
    QMdiSubWindow *mdiFrame() const;
    // What moves and sizes the window on the screen: the sub-window, or the window itself.
    QWidget *frame();
    // Centres the frame in its MDI area (a top-level window on its screen), unless it is
    // minimised.
    void centreOnScreen();

    // Shows the window modally and returns once it is hidden or unloaded. With a modal
    // responder installed (tests), the window is shown and the responder runs instead of
    // the wait.
    void showModal();
    using ModalResponder = std::function<void(QuorraForm &)>;
    static void setModalResponder(ModalResponder responder);

    // The host that places new windows (nullptr: every window is top-level).
    static void setFormHost(FormHost *host);
    static FormHost *formHost();

    // Called by the accessor right after construction.
    void adoptByHost();

    // ---- size ----------------------------------------------------------------------------
    // The window's size on its design, in pixels (15 twips to the pixel); none by default.
    virtual QSize designSize() const { return QSize(); }
    // The size the frame (sub-window or window) opens at: the layout's size hint, or the
    // design size when that is larger, with the sub-window's border and title bar.
    QSize openingFrameSize();
    // The smallest frame that squeezes no widget below its minimum size hint.
    QSize minimumFrameSize();
    // Grows the frame to its opening size within the room there is (the MDI area, which the
    // host first grows as far as the screen allows, or the screen), never below its minimum
    // size, and moves it back into that room. Runs each time the window is shown.
    void fitOpeningSize();

    void setVisible(bool visible) override;

signals:
    void unloaded();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Called by closeEvent: the window's own unload (FormAccessor<T>::unload()).
    virtual void unloadSelf() = 0;

private:
    void destroyWhenIdle();
    // After a change of layout: the sub-window never smaller than the minimum frame.
    void keepUnsqueezed();
    // Every widget in `w` passes its size hints on to its parent's layout again.
    static void forgetSizeHints(QWidget *w);
    // A page turned to brings the sizes of its content up to date.
    void watchPages();
    QSize frameExtra();
    int handlerDepth_ = 0;
    bool unloading_ = false;
    QPointer<QWidget> mdiFrame_;   // a QMdiSubWindow
};

// The accessor of one window class T (T derives from QuorraForm and has a default
// constructor that builds its widgets).
template <class T>
class FormAccessor {
public:
    static T &instance()
    {
        if (!ptr_) {
            // Widgets built ahead (prepare) are hidden and placed already: only the load runs.
            const bool prepared = spare_ != nullptr;
            T *p = prepared ? spare_.data() : new T;
            spare_ = nullptr;
            // Loaded, the window lives as any other (its owner no longer takes it along).
            QObject::disconnect(spareOwner_);
            ptr_ = p;
            // A window destroyed along with its parent (the main window at the end of the
            // run) must not leave the accessor pointing at it.
            void *raw = static_cast<void *>(p);
            QObject::connect(p, &QObject::destroyed, [raw] {
                if (static_cast<void *>(ptr_) == raw)
                    ptr_ = nullptr;
            });
            if (!prepared) {
                p->hide();
                p->adoptByHost();
            }
            p->Form_Load();
            // A load that lost the link may have unloaded the window again: the caller
            // still gets it (its destruction waits for the event loop).
            return *p;
        }
        return *ptr_;
    }
    // Builds the widgets ahead of the first touch, hidden and placed by the host, so that the
    // touch only runs the load: a start-up builds the windows its connection will load before
    // it sends its first command. The window does not count as loaded until touched; widgets
    // never touched go with `owner`.
    static void prepare(QObject *owner)
    {
        if (ptr_ || spare_)
            return;
        T *p = new T;
        spare_ = p;
        spareOwner_ = QObject::connect(owner, &QObject::destroyed, p, [p] { delete p; });
        p->hide();
        p->adoptByHost();
    }
    static bool isLoaded() { return ptr_ != nullptr; }
    // The window when loaded, else nullptr (never creates it).
    static T *ifLoaded() { return ptr_; }
    static void unload()
    {
        if (!ptr_)
            return;
        T *p = ptr_;
        ptr_ = nullptr;
        p->Form_Unload();
        p->beginUnload();
    }

private:
    static inline T *ptr_ = nullptr;
    static inline QPointer<T> spare_;
    static inline QMetaObject::Connection spareOwner_;
};

// Declares the accessors inside a window class:
//   class TerminalFrame : public QuorraForm { QUORRA_FORM(TerminalFrame) ... };
#define QUORRA_FORM(Class)                                                            \
public:                                                                               \
    static Class &instance() { return ::quorra::FormAccessor<Class>::instance(); }    \
    static bool isLoaded() { return ::quorra::FormAccessor<Class>::isLoaded(); }      \
    static Class *ifLoaded() { return ::quorra::FormAccessor<Class>::ifLoaded(); }    \
    static void unload() { ::quorra::FormAccessor<Class>::unload(); }                 \
                                                                                      \
protected:                                                                            \
    void unloadSelf() override { unload(); }                                          \
                                                                                      \
private:

} // namespace quorra
