// How each desktop service of the platform layer can be replaced. The service is an interface;
// its source file points Seam<Service>::desktop_ at the desktop's implementation, and callers
// reach whichever is in place through Seam<Service>::current(). A test puts its own stand-in in
// place for as long as a Replacement lives; replacements nest, each giving back the one before.
#pragma once

#include <utility>

namespace platform {

template <class Service>
class Seam {
public:
    static Service& current() { return replaced_ ? *replaced_ : *desktop_; }

    static Service& desktop() { return *desktop_; }

    class Replacement {
    public:
        explicit Replacement(Service& standIn) : previous_(std::exchange(replaced_, &standIn)) {}
        ~Replacement() { replaced_ = previous_; }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Service* previous_;
    };

private:
    static Service* const desktop_;
    inline static Service* replaced_ = nullptr;
};

} // namespace platform
