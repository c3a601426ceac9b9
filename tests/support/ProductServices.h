#pragma once

// Binds every service as the running game binds it, for the life of the object, and unbinds them all after. Tests
// that drive the game object or the shell stand on the same wiring as the product; a test binds its own doubles
// over it with CServiceBinding.
class ProductServices {
public:
    ProductServices();
    ~ProductServices();
    ProductServices(const ProductServices&) = delete;
    ProductServices& operator=(const ProductServices&) = delete;
};
