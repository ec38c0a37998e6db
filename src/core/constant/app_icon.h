#pragma once

// The interface's icons by meaning. Plain data, so menus and models in the
// core library can name an icon; the widget kit draws them (app_icons.h) in
// any colour and size, mirrored where the reading direction matters.
enum class AppIcon {
    None,
    // frame and controls
    Person, Account, Home, Star, ChevronDown, ArrowBack, ZoomIn, ZoomOut, ZoomReset, Globe,
    Settings, Backup, Info, Logout, Search, Plus, Minus, Save, Calendar, CalendarOutline,
    Visibility, VisibilityOff, Refresh, CheckCircle, Cancel, Help, Question, Lock, Edit,
    Delete, Print, Close,
    // menu entries
    Receipt, Undo, Quote, Qr, ShoppingCart, Clipboard, People, Truck, Category, Box, Layers,
    Warehouse, Safe, Bank, ArrowDownCircle, ArrowUpCircle, Money, Swap, AccountTree, Book,
    Balance, TrendingUp, TrendingDown, PieChart, MenuBook, Building, Target, Wallet,
    CalendarCheck, Waves, Clock, PointOfSale, History, ManageAccounts, Badge, Payments,
    Business, Store, Devices, BarChart, Percent, Calculator, Upload,
};
