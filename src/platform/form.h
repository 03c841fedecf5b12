#pragma once
// Models of forms and their named controls. A control's kind is its exact
// class name ("TEdit", "TCheckBox", ...), tested as such by the code that
// stores dialogs control by control. The controls themselves are in
// platform/controls.h.
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "core/colour.h"
#include "platform/font.h"
#include "platform/signal.h"

class TAdvStringGrid;

class TForm;

// How a container lays its children out on screen. Chosen once when the
// form is made; the view renders it.
enum class TLayoutKind {
  Column,     // one under another, captioned fields with their labels
  Row,        // side by side, left to right
  Grid,       // in cells: each child's Place gives row, column and spans
  Splitter,   // side by side, the user drags the border between them
  VSplitter,  // one under another, with a border the user drags
};

struct TLayout {
  TLayoutKind Kind = TLayoutKind::Column;
  // Grid only: shares of spare room by row and by column (missing: 0).
  std::vector<int> RowStretch;
  std::vector<int> ColStretch;
};

// Where a child sits in its container's layout.
struct TPlacement {
  // Grid only; a child with no row given goes into column 0 of the next
  // free row.
  int Row = -1;
  int Col = 0;
  int RowSpan = 1;
  int ColSpan = 1;
  // Rows, columns and splitters: the child's share of spare room along the
  // container (0: its natural size).
  int Stretch = 0;
};

// How big a control would like to be on screen. Widths are counted in
// characters (the average character of the control's font), so that a
// field is as wide as the texts it takes whatever the font; 0 leaves the
// size to the control.
struct TSizeHint {
  // Never narrower than this.
  int MinChars = 0;
  // The width the control takes; it grows no wider, whatever room its
  // container has.
  int PreferredChars = 0;
  // A grid or a list: as tall as this many rows (and its headers).
  int VisibleRows = 0;
};

class TComponent {
 public:
  TComponent(std::string className, std::string name, std::string caption = {})
      : Name(std::move(name)), Caption(std::move(caption)), className_(std::move(className)) {}
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& ClassName() const { return className_; }

  std::string Name;
  // The control's own caption, or the label shown beside a control that has
  // none of its own (an edit, a spin edit, a memo).
  std::string Caption;
  std::string Hint;
  bool ReadOnly = false;
  bool Visible = true;
  bool Enabled = true;
  int Tag = 0;
  TFont Font;
  TColor Color = clBtnFace;
  TComponent* Parent = nullptr;
  // How this container lays out its children, and where this control sits
  // in its parent's layout.
  TLayout Layout;
  TPlacement Place;
  TSizeHint SizeHint;
  // Places the control in its parent's grid.
  TComponent& PlaceAt(int row, int col, int rowSpan = 1, int colSpan = 1) {
    Place.Row = row;
    Place.Col = col;
    Place.RowSpan = rowSpan;
    Place.ColSpan = colSpan;
    return *this;
  }

  // Called after the control's state (text, tick, choice, value...) changed,
  // whether the program or the user changed it; never when a setter is given
  // the value the control already holds. The form's event handlers go here.
  std::function<void(TComponent& sender)> OnChange;
  // Sent on the same occasions, for the views that show the control, so
  // the views and the form's own handler never displace each other.
  Signal<TComponent&> OnViewUpdate;
  // Sent once when the component goes, before its children go: a view that
  // shows it lets go of it here and never touches it again.
  Signal<> Destroyed;
  // Fires both hooks; state setters call it.
  void Changed();

  // Owned children, in creation order.
  const std::vector<std::unique_ptr<TComponent>>& Children() const { return children_; }

  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    raw->Parent = this;
    children_.push_back(std::move(child));
    ++childrenVersion_;
    return raw;
  }

  // Depth-first search by component name (case-blind like the class library).
  TComponent* FindComponent(const std::string& name) const;
  // Destroys an owned child (and its children); false when it is not one.
  bool RemoveChild(const TComponent* child);
  // Moves an owned child to position index among the children, the others
  // closing up; false (and nothing moves) when it is not one or the index is
  // out of range.
  bool MoveChild(const TComponent* child, int index);
  // The named control when it is of that model type; nullptr otherwise.
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  // The form this control lies on (itself for a form); nullptr when none.
  TForm* OwnerForm();

 protected:
  // Sends Destroyed unless it was sent already. A class whose own
  // destructor tears down what its views read calls it first thing.
  void AnnounceDestroyed();
  // Changes whenever a child is added, removed or moved, so that a container
  // can keep derived lists of its children and rebuild them only then.
  std::uint64_t ChildrenVersion() const { return childrenVersion_; }
  // Changes only when a child is removed or moved: while it stays, the
  // children only grew at the end, and a derived list need only take in the
  // new ones.
  std::uint64_t ChildrenOrderVersion() const { return childrenOrderVersion_; }
  // Assigns a state field and reports the change when the value differs.
  template <class V, class U>
  void SetState(V& field, U&& value) {
    if (field == value) return;
    field = std::forward<U>(value);
    Changed();
  }

 private:
  std::string className_;
  std::vector<std::unique_ptr<TComponent>> children_;
  std::uint64_t childrenVersion_ = 0;
  std::uint64_t childrenOrderVersion_ = 0;
  bool destroyedSent_ = false;
};

class TForm : public TComponent {
 public:
  explicit TForm(std::string name, std::string className = "TForm") : TComponent(std::move(className), std::move(name)) {}
  int ModalResult = 0;
  // Asked when the user closes the window (close box, Escape), with the
  // result that closing gives; false keeps it open. None lets it close.
  std::function<bool(int modalResult)> OnCloseQuery;
  // The control that has the focus when the form shows (none: the first one
  // that takes it). Its whole text is selected when SelectActiveText, else
  // the caret stands after the text.
  TComponent* ActiveControl = nullptr;
  bool SelectActiveText = false;
  // Sees every key pressed anywhere in the form before its controls do
  // (Windows key code, ssShift/ssAlt/ssCtrl); a key set to 0 goes no
  // further, and a modal result set here closes the form.
  std::function<void(int& key, int shift)> OnKeyDown;
  // Called once each time the form is shown, once it is on screen (a test's
  // scripted presenter calls it before its answer): work that the dialog
  // does by itself and reports in its own window starts here.
  std::function<void()> OnShow;
  // Called each time the window becomes the active one: once it is shown
  // (after OnShow), and again whenever the user comes back to it from
  // another window. Work that picks up what changed meanwhile goes here.
  std::function<void()> OnActivate;
  // Keeps its place and size, and the column widths of LayoutGrids, between
  // showings and runs (the window layouts, under the form's name).
  bool KeepsLayout = false;
  std::vector<TAdvStringGrid*> LayoutGrids;
  // The size in pixels the window opens at, over the kept one (cut to the
  // screen); 0 leaves the size to the layout and the kept size.
  int ShowWidth = 0;
  int ShowHeight = 0;
  // Shows the form through the presenter and returns its modal result.
  int ShowModal();
};
