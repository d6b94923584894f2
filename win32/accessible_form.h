// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "win32/accessible_proxy.h"

namespace win32 {

class PaintedControl;

// The accessible object of the window's client area: Windows' standard one for the window
// itself, with the window's controls as its children in the order a screen reader reads them.
// The windowed controls are there as their own objects; the painted ones, which have no window,
// as simple children of this object: their name, role (text or graphic), place on the screen,
// and state, invisible while hidden or wholly covered by a windowed control.
class AccessibleForm final : public AccessibleProxy {
  public:
    // What the object reads of the window.
    class Window {
      public:
        struct Child {
            HWND window;                    // a windowed control's, or null
            const PaintedControl* painted;  // a painted control, or null
        };
        virtual std::size_t accessibleChildren() const = 0;
        virtual Child accessibleChild(std::size_t index) const = 0;
        // A painted control's box on the screen.
        virtual RECT screenBox(const PaintedControl& control) const = 0;
        // Whether a windowed control that is shown lies over all of it.
        virtual bool covered(const PaintedControl& control) const = 0;
        // The painted control in front at a point of the client area, or null.
        virtual const PaintedControl* paintedAt(POINT client) const = 0;

      protected:
        ~Window() = default;
    };

    static AccessibleForm* make(HWND window, const Window& form);

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;

  private:
    AccessibleForm(HWND window, const Window& form) : AccessibleProxy(window), form_(form) {}

    // A child's index from its id, 1 up, or -1 for none of ours.
    long index(const VARIANT& child) const;
    // The child at this index as a client takes it: a windowed control's object, or the id.
    HRESULT childVariant(std::size_t index, VARIANT* out) const;
    // The painted control of a child id, or null for a windowed one or a wrong id.
    const PaintedControl* painted(const VARIANT& child) const;

    const Window& form_;
};

}  // namespace win32
