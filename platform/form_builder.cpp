// SPDX-License-Identifier: MIT
// Creates the components a form resource lists, in its order, and applies their settings.
#include "platform/form_builder.h"

#include "platform/button.h"
#include "platform/exception.h"
#include "platform/form_text.h"
#include "platform/form_values.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/menu.h"
#include "platform/panel.h"

#include <functional>
#include <map>
#include <vector>

namespace {

using Factory = std::function<TComponent*(TComponent* owner)>;

template <class Component> TComponent* Create(TComponent* owner) {
    return new Component(owner);
}

// A component class must be listed here before a resource can use it; BuildChildren reports any
// other name as an error. The map is built on the first call and kept.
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
    Builder(TComponent& form, const THandlerTable& handlers, const std::string& file)
        : form_(form), handlers_(handlers), file_(file) {}

    // The form's own properties come first, so that its children can inherit its font.
    void Build(const std::string& className, const TFormObject& root) {
        if (root.className != className) {
            Fail(root.line, "ожидалась форма класса " + className + ", а не " + root.className);
        }
        form_.Name = root.name;
        ApplyProperties(form_, root);
        BuildChildren(form_, root);
        // Loaded runs only once every component exists, so a name may refer to a component listed
        // further down. The form comes last, and its Menu is looked up then.
        for (const auto& [component, line] : created_) {
            RunAtLine(line, [component = component] { component->Loaded(); });
        }
        RunAtLine(root.line, [this] { form_.Loaded(); });
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw FormReadError(file_, line, what);
    }

    // Runs one step of reading; what it raises is reported as at `line` of the resource.
    template <class Step> void RunAtLine(int line, Step step) const {
        // The order of the clauses matters: an EReadError already names the file and line, so it
        // passes unchanged before the general clause could add a second prefix.
        try {
            step();
        } catch (const FormValueError& error) {
            Fail(line, error.what());
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& error) {
            Fail(line, error.Message());
        }
    }

    void ApplyProperties(TComponent& component, const TFormObject& object) {
        for (const TFormProperty& property : object.properties) {
            RunAtLine(property.line, [&] {
                // Thrown inside the step, so RunAtLine reports the unknown property at its own
                // line and not at the object's.
                if (!component.SetProperty(property, handlers_)) {
                    throw FormValueError("у класса " + object.className + " нет свойства " +
                                         property.name);
                }
            });
        }
    }

    // Recursion is bounded by the nesting limit of the parser that made the tree.
    void BuildChildren(TComponent& parent, const TFormObject& object) {
        for (const TFormObject& child : object.children) {
            auto factory = ComponentClasses().find(child.className);
            if (factory == ComponentClasses().end()) {
                Fail(child.line, "неизвестный класс компонента " + child.className);
            }
            // Names must be unique in the whole form, not just within one parent, because fields
            // and the menu are found by name through the form.
            if (child.name.empty() || form_.FindComponent(child.name)) {
                Fail(child.line, "имя компонента «" + child.name + "» пусто или уже занято");
            }
            // The owner is the form at every depth; the container is set separately by
            // InsertChild. A component whose reading fails later is thus still owned.
            TComponent* component = factory->second(&form_);
            component->Name = child.name;
            created_.emplace_back(component, child.line);
            // The order here matters: copying the font after the properties would overwrite the
            // component's own. Children are built last and so inherit the finished font: under a
            // form with Font.Height = -13, a panel that sets only fsBold hands its labels -13 and
            // bold.
            InheritFont(parent, *component);
            ApplyProperties(*component, child);
            if (!parent.InsertChild(component)) {
                Fail(child.line, object.className + " не может содержать " + child.className);
            }
            BuildChildren(*component, child);
        }
    }

    // A control starts with its container's font; its own Font settings then change that.
    static void InheritFont(const TComponent& parent, TComponent& child) {
        const auto* container = dynamic_cast<const TControl*>(&parent);
        auto* control = dynamic_cast<TControl*>(&child);
        if (container && control) {
            control->Font = container->Font;
        }
    }

    TComponent& form_;
    const THandlerTable& handlers_;
    // Held by reference, like the form and the handlers, so a Builder must not outlive the call to
    // BuildForm.
    const std::string& file_;
    std::vector<std::pair<TComponent*, int>> created_;
};

} // namespace

void BuildForm(TComponent& form, const THandlerTable& handlers, const std::string& className,
               const std::string& file, const TFormObject& root) {
    Builder(form, handlers, file).Build(className, root);
}
