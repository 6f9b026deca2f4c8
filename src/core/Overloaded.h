#pragma once

// One visitor made of several lambdas, for std::visit over the save's value kinds.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
