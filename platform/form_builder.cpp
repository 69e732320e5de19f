// SPDX-License-Identifier: MIT
// Creates the components a form resource lists, in its order, and applies their settings.
#include "platform/form_builder.h"

#include "platform/button.h"
#include "platform/exception.h"
#include "platform/form.h"
#include "platform/form_text.h"
#include "platform/form_values.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/menu.h"
#include "platform/panel.h"

#include <map>
#include <vector>

namespace {

// Makes the part inside `parent`, or null where a part of its class cannot go.
using Factory = TFormPart* (*)(QObject* parent);

// qobject_cast gives null for a parent that is no widget, so nothing is made and BuildChildren
// reports the nesting as impossible.
template <class Control> TFormPart* Create(QObject* parent) {
    auto* container = qobject_cast<QWidget*>(parent);
    return container ? new Control(container) : nullptr;
}

// Takes the parent as it is, widget or not, and leaves it to InsertChild to refuse it. The
// specialization must stand before the table below, whose use of it would otherwise instantiate
// the general template.
template <> TFormPart* Create<TMenuItem>(QObject* parent) {
    return new TMenuItem(parent);
}

// Class names match by exact case. TForm is not in the table, so a form nested in a form file
// fails as an unknown class.
const std::map<std::string, Factory, std::less<>>& ComponentClasses() {
    static const std::map<std::string, Factory, std::less<>> classes = {
        {"TButton", Create<TButton>}, {"TImage", Create<TImage>},
        {"TLabel", Create<TLabel>},   {"TMainMenu", Create<TMainMenu>},
        {"TMemo", Create<TMemo>},     {"TMenuItem", Create<TMenuItem>},
        {"TPanel", Create<TPanel>},
    };
    return classes;
}

class Builder {
public:
    Builder(TForm& form, const std::string& file) : form_(form), file_(file) {}

    void Build(const std::string& className, const TFormObject& root) {
        // Checked before anything is set, so a mismatched resource leaves the form untouched.
        if (root.className != className) {
            Fail(root.line, "ожидалась форма класса " + className + ", а не " + root.className);
        }
        form_.setObjectName(QString::fromStdString(root.name));
        ApplyProperties(form_, root);
        BuildChildren(form_, root);
        // Runs only once the whole tree exists, so a part's Loaded may rely on components listed
        // after it. The form's own Loaded comes last, when its parts have had theirs.
        for (const auto& [component, line] : created_) {
            RunAtLine(line, [part = component] { part->Loaded(); });
        }
        RunAtLine(root.line, [this] { form_.Loaded(); });
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw FormReadError(file_, line, what);
    }

    // Runs one step of reading; what it raises is reported as at `line` of the resource.
    template <class Step> void RunAtLine(int line, Step step) const {
        try {
            // An EReadError passes unchanged, as it already carries its place; another Exception,
            // such as FormValueError, gets the file and line put before its message.
            step();
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& error) {
            Fail(line, error.Message());
        }
    }

    void ApplyProperties(TFormPart& part, const TFormObject& object) {
        for (const TFormProperty& property : object.properties) {
            RunAtLine(property.line, [&] {
                if (!part.SetProperty(property, form_)) {
                    throw FormValueError("у класса " + object.className + " нет свойства " +
                                         property.name);
                }
            });
        }
    }

    void BuildChildren(TFormPart& parent, const TFormObject& object) {
        for (const TFormObject& child : object.children) {
            auto factory = ComponentClasses().find(child.className);
            if (factory == ComponentClasses().end()) {
                Fail(child.line, "неизвестный класс компонента " + child.className);
            }
            const QString name = QString::fromStdString(child.name);
            // The search covers the form's whole tree, not just this parent. The new part gets its
            // name only further down, so it cannot clash with itself.
            if (form_.findChild<QObject*>(name)) {
                Fail(child.line, "имя компонента «" + child.name + "» уже занято");
            }
            TFormPart* part = factory->second(parent.ChildParent());
            if (!part || !parent.InsertChild(*part)) {
                Fail(child.line, object.className + " не может содержать " + child.className);
            }
            // TFormPart is no QObject, so the cast goes across to the part's other base; a class
            // added to the table must derive from both.
            dynamic_cast<QObject&>(*part).setObjectName(name);
            // Recorded before its children are built, which puts a parent's Loaded ahead of
            // theirs.
            created_.emplace_back(part, child.line);
            // The part already sits in its parent when its properties are applied, and has them
            // all before its first child is made.
            ApplyProperties(*part, child);
            BuildChildren(*part, child);
        }
    }

    TForm& form_;
    const std::string& file_;
    std::vector<std::pair<TFormPart*, int>> created_;
};

} // namespace

void BuildForm(TForm& form, const std::string& className, const std::string& file,
               const TFormObject& root) {
    Builder(form, file).Build(className, root);
}
